#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>

#include <optional>

// How a second start of the program hands its link to the running one: one UTF-8 line per link over a
// local socket in the user's runtime folder (mode 0700), so no other user can reach it.
namespace DeepLinkChannel {

// The scheme the desktop entry registers.
inline constexpr const char* scheme = "tambrix";
// A longer line is dropped whole; no link of ours comes near it.
inline constexpr int maxLineBytes = 2048;

// The socket's full path.
QString socketPath();

// The link an argument names, when it is a well-formed URL of our scheme.
std::optional<QUrl> linkFromArgument(const QString& argument);

// The link of one received line (without its line end), or none for anything that is not a link of ours.
std::optional<QUrl> linkFromLine(const QByteArray& line);

} // namespace DeepLinkChannel

#pragma once

#include "models/database/Chapter.h"

#include <QUrl>

// The addresses of course pictures on the REST server of the current environment.
namespace CourseAddresses {

// The server's base address without a trailing slash.
QString serverBase();
// "/courses/" + id + "/image" below the server.
QUrl courseImage(int courseId);
QString chapterCoverArt(const Chapter& chapter);

} // namespace CourseAddresses

#pragma once

#include <QImage>
#include <QPixmap>
#include <QString>

// Asset paths are written as the screens name them ("assets/images/general/close-button-red.png"); the files
// live in the application's compiled resources under the same path.
namespace AssetPath {

// The resource of an asset; the generated pictures are registered before the first answer.
QString resource(const QString& assetPath);

// The resource of the density variant for a pixel ratio ("…/2.0x/name.png" beside "…/name.png"), or the base
// file when that variant does not exist.
QString densityVariant(const QString& assetPath, qreal devicePixelRatio);

// The asset decoded from its density variant, marked with the variant's scale so that it paints at the base
// image's logical size and stays sharp on a dense screen.
QPixmap pixmap(const QString& assetPath, qreal devicePixelRatio);

// The asset decoded at the size it is drawn: fitted inside the box (in points), keeping its proportions, with
// the box's pixels for that ratio. Not cached: the caller keeps it while it is shown. Null when the asset is
// missing or undecodable. Safe on any thread.
QImage imageFittedInto(const QString& assetPath, const QSizeF& box, qreal devicePixelRatio);

} // namespace AssetPath

/*
 * Hands out one loader for the process and turns asset paths into compositions; the paths of a
 * list are loaded one after another, since each load is awaited before the next begins, and in the
 * resource loader just the zip decoding leaves the calling thread.
 */
#include "LottieLoader.h"

#include "AssetPath.h"
#include "utils/WorkerPool.h"

#include <QCoroFuture>
#include <QFile>
#include <QtConcurrent>

namespace {
LottieLoader* installed = nullptr;
}

LottieLoader& LottieLoader::shared()
{
    static ResourceLottieLoader real;
    return installed != nullptr ? *installed : real;
}

void LottieLoader::setShared(LottieLoader* loader) { installed = loader; }

QCoro::Task<std::vector<LottieLoader::Composition>> LottieLoader::loadAll(QStringList assetPaths)
{
    std::vector<Composition> compositions;
    // Taken before the first suspension: `life` must not be touched once the loader may have been
    // destroyed.
    const LifeGuard::Watch alive = life.watch();
    for (const QString& path : assetPaths)
    {
        Composition composition = co_await load(path);
        if (!alive)
        {
            // The rest is never asked of a loader that is gone: those entries stay empty.
            compositions.resize(size_t(assetPaths.size()));
            co_return compositions;
        }
        compositions.push_back(std::move(composition));
    }
    co_return compositions;
}

QCoro::Task<LottieLoader::Composition> ResourceLottieLoader::load(QString assetPath)
{
    QFile file(AssetPath::resource(assetPath));
    if (!file.open(QIODevice::ReadOnly))
        co_return Composition();
    // Read before the worker starts; the lambda holds its own reference to the bytes, so the
    // decode does not depend on the file.
    const QByteArray bytes = file.readAll();
    // A named future: g++ 12 mishandles temporaries in co_await.
    QFuture<Composition> work = QtConcurrent::run(&workerPool(), [bytes] { return LottieComposition::fromZip(bytes); });
    Composition composition = co_await work;
    co_return composition;
}

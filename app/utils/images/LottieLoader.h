#pragma once

#include "LottieComposition.h"
#include "utils/LifeGuard.h"

#include <QCoro/QCoroTask>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

// Reads zipped animation assets and decodes them off the UI thread. The pages reach it through shared(), so
// tests put a loader of their own in place and decide when each load ends.
class LottieLoader
{
public:
    using Composition = std::shared_ptr<LottieComposition>;

    virtual ~LottieLoader() = default;

    // The asset's composition, or none when it is missing or cannot be played.
    virtual QCoro::Task<Composition> load(QString assetPath) = 0;

    // Every asset in order, one entry each (none where one failed), after the last decode.
    QCoro::Task<std::vector<Composition>> loadAll(QStringList assetPaths);

    static LottieLoader& shared();
    static void setShared(LottieLoader* loader); // nullptr restores the real one

private:
    LifeGuard life;
};

// Reads the compiled resources and decodes on the worker pool.
class ResourceLottieLoader : public LottieLoader
{
public:
    QCoro::Task<Composition> load(QString assetPath) override;
};

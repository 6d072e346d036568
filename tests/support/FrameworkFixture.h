#pragma once

#include "Rivulon/ProjectConfig.h"
#include "Rivulon/init.h"
#include "support/EngineFixture.h"

namespace gamehall {

/// A running engine with the framework loaded, and nothing of the hall.
class FrameworkFixture : public EngineFixture {
protected:
    explicit FrameworkFixture(Options options = {})
        : EngineFixture(std::move(options))
    {
        loadFramework({});
    }

    /// Ends everything and starts again on the same data folder.
    void restart(Options options = {}, const ProjectConfig& build = {})
    {
        EngineFixture::restart(std::move(options));
        loadFramework(build);
    }

private:
    static void loadFramework(const ProjectConfig& build)
    {
        loadProjectConfig(build);
        loadRivulon();
    }
};

} // namespace gamehall

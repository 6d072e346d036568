#include "bake/Sound.h"

#include "bake/Template.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fmt/ranges.h>

namespace gamehall::art {
namespace {

using Words = std::vector<std::string>;

void runSox(const Words& files, const Words& effects)
{
    // -R makes noise the same in every bake; -V1 reports errors only.
    Words words{"sox", "-R", "-V1"};
    words.insert(words.end(), files.begin(), files.end());
    words.insert(words.end(), effects.begin(), effects.end());
    std::vector<char*> arguments;
    for (std::string& word : words)
        arguments.push_back(word.data());
    arguments.push_back(nullptr);

    pid_t child = 0;
    int status = 0;
    if (posix_spawnp(&child, "sox", nullptr, nullptr, arguments.data(), environ) != 0
        || waitpid(child, &status, 0) < 0 || status != 0)
        throw std::runtime_error(fmt::format("failed: {}", fmt::join(words, " ")));
}

} // namespace

void synthesise(const std::string& score, const std::vector<Path>& files)
{
    std::vector<Words> voices;
    Words master;
    Words* chain = &master;
    for (std::string& word : splitWords(score)) {
        if (word == "voice")
            chain = &voices.emplace_back();
        else if (word == "master")
            chain = &master;
        else
            chain->push_back(std::move(word));
    }

    const Path scratch = files.front().string() + ".voices";
    create_directories(scratch);
    Words inputs{"--combine", voices.size() > 1 ? "mix" : "concatenate"};
    for (size_t i = 0; i < voices.size(); ++i) {
        const std::string file = scratch / fmt::format("{}.wav", i);
        runSox({"-r", "44100", "-c", "1", "-n", file}, voices[i]);
        inputs.insert(inputs.end(), {"-v", "1", file});
    }
    for (const Path& file : files) {
        Words names = inputs;
        names.push_back(file);
        runSox(names, master);
    }
    remove_all(scratch);
}

} // namespace gamehall::art

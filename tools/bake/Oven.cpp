#include "bake/Oven.h"

#include "bake/Atlas.h"
#include "bake/Canvas.h"
#include "bake/Sound.h"

#include <algorithm>
#include <atomic>
#include <functional>
#include <iomanip>
#include <sstream>
#include <thread>

#include <fmt/format.h>
#include <glib.h>
#include <unistd.h>

namespace gamehall::art {
namespace {

namespace fs = std::filesystem;

/// Raise it when the tool makes something else of the same sources.
constexpr int kRevision = 6;
constexpr int kScales[] = {1, 2};
constexpr std::string_view kLedgerName = "baked.txt";

struct Job {
    /// Paths within the assets.
    std::vector<std::string> outputs;
    std::string digest;
    /// Writes the outputs to the files given, which are in the same order.
    std::function<void(const std::vector<Path>&)> make;
    std::string error;
};

/// The digest of the sources that each baked file was made from.
using Ledger = std::map<std::string, std::string>;

std::string digestOf(const std::string& name, const std::string& source)
{
    const std::string recipe = fmt::format("{} {} {}", kRevision, name, source);
    const std::unique_ptr<char, decltype(&g_free)> digest(
        g_compute_checksum_for_string(G_CHECKSUM_SHA1, recipe.c_str(), -1), g_free);
    return digest.get();
}

std::vector<std::string> imageFiles(const std::string& name)
{
    std::vector<std::string> files;
    for (const int scale : kScales)
        files.push_back(fmt::format("images/{}x/{}", scale, name));
    return files;
}

Job pictureJob(const std::string& name, const Picture& picture)
{
    return {imageFiles(name), digestOf(name, picture.svg), [&picture](const std::vector<Path>& files) {
                for (size_t i = 0; i < std::size(kScales); ++i) {
                    Canvas canvas(picture.width, picture.height, kScales[i]);
                    canvas.draw(picture, 0, 0);
                    canvas.save(files[i], Canvas::Border::Cropped);
                }
            }};
}

/// What decides the pixels of a sheet's atlas, whatever its name.
std::string atlasSource(const Sheet& sheet)
{
    std::string source;
    for (const auto& [name, picture] : sheet.frames)
        source += name + picture.svg;
    if (sheet.grid)
        source += fmt::format("grid {} {} {}", sheet.grid->columns, sheet.grid->pitchX, sheet.grid->pitchY);
    for (const auto& [name, cell] : sheet.cells)
        source += fmt::format("cell {} {}", name, cell);
    return source;
}

/// `atlas` is the sheet's own, which this job bakes, or that of an earlier sheet with the same pixels.
Job sheetJob(const std::string& module, const Sheet& sheet, const std::string& atlas)
{
    std::string source = atlas + atlasSource(sheet);
    for (const auto& [alias, name] : sheet.aliases)
        source += fmt::format("alias {} {}", alias, name);
    for (const std::string& name : sheet.hidden)
        source += "hide " + name;
    const bool bakesAtlas = atlas == sheet.atlas;
    std::vector<std::string> outputs = bakesAtlas ? imageFiles(atlas) : std::vector<std::string>();
    outputs.push_back("sheets/" + module + ".json");
    return {outputs, digestOf(module, source), [&sheet, atlas, bakesAtlas](const std::vector<Path>& files) {
                const Atlas packed(sheet);
                for (size_t i = 0; bakesAtlas && i < std::size(kScales); ++i)
                    packed.save(files[i], kScales[i], true);
                writeFile(files.back(), packed.table(atlas));
            }};
}

Job soundJob(const std::string& key, const std::string& score)
{
    return {{"audio/ogg/" + key + ".ogg", "audio/mp3/" + key + ".mp3"}, digestOf(key, score),
        [&score](const std::vector<Path>& files) { synthesise(score, files); }};
}

/// The slow kinds come first, so that no core is left alone with one at the end.
std::vector<Job> jobsFor(const Sources& sources)
{
    std::vector<Job> jobs;
    jobs.reserve(sources.sheets.size() + sources.scores.size() + sources.pictures.size());
    // Sheets with the same frames in the same places share one atlas, and so one texture in the game.
    std::map<std::string, std::string> atlases;
    for (const auto& [module, sheet] : sources.sheets)
        jobs.push_back(
            sheetJob(module, sheet, atlases.try_emplace(atlasSource(sheet), sheet.atlas).first->second));
    for (const auto& [key, score] : sources.scores)
        jobs.push_back(soundJob(key, score));
    for (const auto& [name, picture] : sources.pictures)
        jobs.push_back(pictureJob(name, picture));
    return jobs;
}

/// Copies through a temporary name, since another bake may be reading the cache.
void publish(const Path& file, const Path& cached)
{
    const Path partial = fmt::format("{}.{}", cached.string(), getpid());
    fs::copy_file(file, partial, fs::copy_options::overwrite_existing);
    fs::rename(partial, cached);
}

void run(const Job& job, const OvenOptions& options)
{
    std::vector<Path> files;
    std::vector<Path> cached;
    for (const std::string& output : job.outputs) {
        if (options.cache)
            cached.push_back(*options.cache / fmt::format("{}-{}", job.digest, files.size()));
        create_directories(files.emplace_back(options.output / output).parent_path());
    }
    if (options.cache && std::ranges::all_of(cached, [](const Path& file) { return exists(file); })) {
        for (size_t i = 0; i < files.size(); ++i)
            fs::copy_file(cached[i], files[i], fs::copy_options::overwrite_existing);
        return;
    }
    job.make(files);
    for (size_t i = 0; i < cached.size(); ++i)
        publish(files[i], cached[i]);
}

void runAll(const std::vector<Job*>& jobs, const OvenOptions& options)
{
    std::atomic<size_t> next = 0;
    const auto work = [&] {
        for (size_t i = next++; i < jobs.size(); i = next++) {
            try {
                run(*jobs[i], options);
            } catch (const std::exception& error) {
                jobs[i]->error = fmt::format("{}: {}\n", jobs[i]->outputs.front(), error.what());
            }
        }
    };
    std::vector<std::jthread> workers(std::max(1U, std::thread::hardware_concurrency()));
    for (std::jthread& worker : workers)
        worker = std::jthread(work);
}

Ledger readLedger(const Path& file)
{
    Ledger ledger;
    std::istringstream in(exists(file) ? readFile(file) : "");
    for (std::string output, digest; in >> digest >> std::quoted(output);)
        ledger[output] = digest;
    return ledger;
}

void writeLedger(const Path& file, const std::vector<Job>& jobs)
{
    std::ostringstream out;
    for (const Job& job : jobs) {
        for (const std::string& output : job.outputs)
            out << (job.error.empty() ? job.digest : "failed") << ' ' << std::quoted(output) << '\n';
    }
    writeFile(file, out.str());
}

} // namespace

int bake(const Sources& sources, const OvenOptions& options)
{
    create_directories(options.output);
    if (options.cache)
        create_directories(*options.cache);

    Ledger ledger = readLedger(options.output / kLedgerName);
    std::vector<Job> jobs = jobsFor(sources);
    std::vector<Job*> due;
    for (Job& job : jobs) {
        const auto isFresh = [&](const std::string& output) {
            return ledger[output] == job.digest && exists(options.output / output);
        };
        if (!std::ranges::all_of(job.outputs, isFresh))
            due.push_back(&job);
        for (const std::string& output : job.outputs)
            ledger.erase(output);
    }
    for (const auto& [orphan, digest] : ledger)
        fs::remove(options.output / orphan);

    runAll(due, options);
    writeLedger(options.output / kLedgerName, jobs);

    std::string errors;
    for (const Job* job : due)
        errors += job->error;
    if (!errors.empty())
        throw std::runtime_error(errors);
    return static_cast<int>(due.size());
}

} // namespace gamehall::art

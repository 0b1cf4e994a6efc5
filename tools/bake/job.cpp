/*
 * Runs bake jobs in parallel and skips those whose results are still good. Each finished job has a
 * stamp file with a fingerprint of its recipe and sources, and the names of the files it wrote.
 * When the fingerprint differs or an output is gone, the old stamp and outputs are removed, the
 * job runs, and the new stamp is written last.
 */
#include "bake/job.h"

#include <algorithm>
#include <atomic>
#include <mutex>
#include <set>
#include <thread>

namespace vorlani::bake {
namespace {

namespace fs = std::filesystem;

/// What a job was last baked from, and the files that gave.
struct Stamp {
    std::string fingerprint;
    std::vector<std::string> outputs;
    // Sources that the job reported while it ran, beyond those it declared.
    std::vector<Path> found_sources;
};

constexpr char SOURCE_MARK = '<';

Stamp read_stamp(const Path& file) {
    // The empty fingerprint equals no 16 hex digits, so a job without a stamp runs.
    if (!fs::exists(file)) return {};
    const std::vector<std::string> rows = split(read_file(file), '\n');
    Stamp stamp{rows.front()};
    for (auto row = rows.begin() + 1; row != rows.end(); ++row) {
        if (row->starts_with(SOURCE_MARK)) {
            stamp.found_sources.emplace_back(row->substr(1));
        } else {
            stamp.outputs.push_back(*row);
        }
    }
    return stamp;
}

void write_stamp(const Path& file, const Stamp& stamp) {
    std::string text = stamp.fingerprint;
    for (const std::string& output : stamp.outputs) text += '\n' + output;
    for (const Path& source : stamp.found_sources) text += fmt::format("\n{}{}", SOURCE_MARK, source.string());
    write_file(file, text);
}

/// The stamp goes first, so that a bake cut short never looks finished.
void remove_baked(const Path& stamp_file, const Path& out) {
    const Stamp stamp = read_stamp(stamp_file);
    fs::remove(stamp_file);
    for (const std::string& output : stamp.outputs) {
        // An empty name would mean the folder itself.
        if (!output.empty()) fs::remove(out / output);
    }
}

uint64_t hash_files(const std::vector<Path>& files, uint64_t hash) {
    for (const Path& file : files) {
        // The name counts even when the file is missing, so the hash changes when the file
        // appears. Its folder is left out, so the same files elsewhere give the same hash.
        hash = content_hash(file.filename().string(), hash);
        if (fs::exists(file)) hash = content_hash(read_file(file), hash);
    }
    return hash;
}

bool run_if_stale(const Job& job, const Path& stamp_file, const Path& out) {
    const Stamp last = read_stamp(stamp_file);
    const uint64_t declared = hash_files(job.sources, content_hash(job.recipe));
    const auto fingerprint = [&](const std::vector<Path>& found) {
        return fmt::format("{:016x}", hash_files(found, declared));
    };
    const auto exists = [&](const std::string& output) { return fs::exists(out / output); };
    // Checks the sources found last time, because this time's are known only after a run.
    if (last.fingerprint == fingerprint(last.found_sources) && std::ranges::all_of(last.outputs, exists)) return false;

    remove_baked(stamp_file, out);
    Outputs outputs(out);
    job.run(outputs);
    write_stamp(stamp_file, {fingerprint(outputs.found_sources()), outputs.names(), outputs.found_sources()});
    return true;
}

}  // namespace

Path Outputs::file(const std::string& name) {
    names_.push_back(name);
    const Path path = folder_ / name;
    fs::create_directories(path.parent_path());
    return path;
}

int run_jobs(const std::string& kind, const std::vector<Job>& jobs, const Path& out) {
    const Path stamps = out / "stamps" / kind;
    fs::create_directories(stamps);

    std::set<std::string> names;
    for (const Job& job : jobs) {
        // The name is also the stamp's file name, so two equal ones would share a stamp.
        if (!names.insert(job.name).second) {
            throw std::runtime_error(fmt::format("two {} are both named {}", kind, job.name));
        }
    }
    // Clears up after jobs that are gone. Done after the run, this could delete a file that
    // another job had just written.
    for (const Path& stamp_file : find_files(stamps)) {
        if (!names.contains(stamp_file.filename().string())) remove_baked(stamp_file, out);
    }

    std::atomic<int> ran = 0;
    parallel_for(jobs.size(), [&](size_t i) { ran += run_if_stale(jobs[i], stamps / jobs[i].name, out); });
    return ran;
}

void parallel_for(size_t count, const std::function<void(size_t)>& work) {
    std::atomic<size_t> next = 0;
    std::mutex failure_mutex;
    std::exception_ptr failure;
    const auto worker = [&] {
        try {
            for (size_t i = next++; i < count; i = next++) work(i);
        } catch (...) {
            // Leaves no more numbers to hand out, so the other threads stop after the work in
            // hand.
            next = count;
            const std::lock_guard lock(failure_mutex);
            if (!failure) failure = std::current_exception();
        }
    };
    {
        std::vector<std::jthread> others;
        // hardware_concurrency may return 0, and then this thread does all the work.
        const size_t threads = std::min<size_t>(count, std::thread::hardware_concurrency());
        for (size_t i = 1; i < threads; ++i) others.emplace_back(worker);
        worker();
    }
    // The threads were joined at the end of the block above, so this needs no lock.
    if (failure) std::rethrow_exception(failure);
}

uint64_t content_hash(std::string_view bytes, uint64_t seed) {
    constexpr uint64_t FNV_OFFSET = 0xcbf29ce484222325, FNV_PRIME = 0x100000001b3;
    // Mixing in the seed lets calls be chained, with the hash of one text as the seed of the next.
    // Even an empty text changes the hash.
    uint64_t hash = (seed ^ FNV_OFFSET) * FNV_PRIME;
    for (const unsigned char byte : bytes) hash = (hash ^ byte) * FNV_PRIME;
    return hash;
}

}  // namespace vorlani::bake

// The unit of baking, and the runner that redoes only what changed.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "bake/source.h"

namespace vorlani::bake {

/// Hands a running job the paths to write to, and remembers them as that job's outputs.
class Outputs {
public:
    explicit Outputs(Path folder) : folder_(std::move(folder)) {}

    /// The full path of an output such as "sounds/snd_door.ogg". Its folder is made.
    Path file(const std::string& name);

    /// Adds a source that came to light only while the job ran.
    void depend_on(const Path& source) { found_sources_.push_back(std::filesystem::absolute(source)); }

    const std::vector<std::string>& names() const { return names_; }
    const std::vector<Path>& found_sources() const { return found_sources_; }

private:
    Path folder_;
    std::vector<std::string> names_;
    std::vector<Path> found_sources_;
};

struct Job {
    std::string name;                   // unique within its kind, and fit to be a file name
    std::vector<Path> sources;          // redone when the content of one of these changes
    std::string recipe;                 // ...or when this does: the baker's version and whatever else shapes the result
    std::function<void(Outputs&)> run;  // runs beside other jobs
};

/// Runs the jobs that are out of date or have lost an output, and removes what vanished jobs of this kind left behind.
/// Returns how many ran. The first failure is thrown once the running jobs have ended.
int run_jobs(const std::string& kind, const std::vector<Job>& jobs, const Path& out);

/// Calls `work(0)` to `work(count - 1)` on all cores, and throws the first failure.
void parallel_for(size_t count, const std::function<void(size_t)>& work);

/// Tells changed content from unchanged. Pass an earlier result as `seed` to chain several pieces.
uint64_t content_hash(std::string_view bytes, uint64_t seed = 0);

}  // namespace vorlani::bake

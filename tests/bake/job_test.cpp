/*
 * Tests when run_jobs runs a job again and what becomes of its outputs. One job copies a source
 * file and, while running, reports a second file it depends on; the tests change one thing at a
 * time and look at the number of jobs run or at the files left behind.
 */
#include "bake/job.h"

#include <gtest/gtest.h>

#include "support/folders.h"

namespace vorlani::bake {
namespace {

class BakeJobs : public testing::Test {
protected:
    BakeJobs() {
        write_file(source, "one");
        write_file(found, "two");
    }

    int bake() { return run_jobs("things", {job}, out); }

    TemporaryFolder folder;
    Path source = folder.path() / "source", found = folder.path() / "found", out = folder.path() / "out";
    // Only the source is declared up front. The second file becomes known through depend_on during
    // the run, so changes to it test the remembered dependencies.
    Job job{"copy", {source}, "version 1", [this](Outputs& outputs) {
                if (read_file(source) == "bad") throw SourceError(source, 1, "is bad");
                outputs.depend_on(found);
                write_file(outputs.file("things/copy"), read_file(source));
            }};
};

TEST_F(BakeJobs, RunOnlyWhenSomethingChanged) {
    // The empty change comes first, when nothing has been baked yet, so the job must run. Each
    // later change starts from the finished state the one before it left.
    const std::function<void()> changes[] = {
        [] {},
        [&] { write_file(source, "changed"); },
        [&] { write_file(found, "changed"); },
        [&] { std::filesystem::remove(found); },
        [&] { job.recipe = "version 2"; },
        [&] { std::filesystem::remove(out / "things/copy"); },
    };
    for (const auto& change : changes) {
        SCOPED_TRACE(&change - changes);
        change();
        EXPECT_EQ(bake(), 1);
        // Writing the same content again must not count as a change, even though the file is newly
        // written.
        write_file(source, read_file(source));
        EXPECT_EQ(bake(), 0);
    }
}

TEST_F(BakeJobs, AFailureIsNeverTakenForDone) {
    bake();
    write_file(source, "bad");
    EXPECT_THROW(bake(), SourceError);
    // The second attempt must fail as well; passing would mean that the failed run had been
    // recorded as done.
    EXPECT_THROW(bake(), SourceError);
    write_file(source, "one");
    bake();
    EXPECT_EQ(read_file(out / "things/copy"), "one");
}

TEST_F(BakeJobs, AVanishedJobTakesItsOutputsAlongOnlyWhenItsKindIsBaked) {
    bake();
    // An empty list of another kind says nothing about the jobs of this one, so their outputs
    // stay.
    run_jobs("others", {}, out);
    EXPECT_TRUE(std::filesystem::exists(out / "things/copy"));
    run_jobs("things", {}, out);
    EXPECT_FALSE(std::filesystem::exists(out / "things/copy"));
}

}  // namespace
}  // namespace vorlani::bake

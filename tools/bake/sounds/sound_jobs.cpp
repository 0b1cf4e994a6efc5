/*
 * Turns every score and recipe it finds into a job that bakes one Ogg file, and gives the scores
 * of some folders a second job on the piano. Folders and names are checked while the list is
 * built, so a misplaced source fails before any job exists. The sound itself is made later, inside
 * the job: rendered, trimmed unless it loops, mastered, written and read back. The folder's
 * standard travels along that whole path.
 */
#include "bake/sounds/sound_jobs.h"

#include <algorithm>
#include <set>

#include "bake/sounds/band.h"
#include "bake/sounds/mastering.h"
#include "bake/sounds/ogg.h"
#include "bake/sounds/proofread.h"
#include "bake/sounds/recipe.h"

namespace vorlani::bake {
namespace {

// Raise this when a change to the baker should rebake every sound.
constexpr std::string_view VERSION = "sounds 2";
constexpr std::string_view PREFIX = "snd_";
constexpr std::string_view PIANO_PREFIX = "pia_";

/// A source's folder says what kind of sound it is.
struct Kind {
    // Compared with the source's entire folder path below content, so a score in music/areas/north
    // would match no row.
    std::string_view folder;
    Standard standard;
    bool piano_twin = false;
};

constexpr Standard TRACK{.loudness = -17, .loops = true};

constexpr Kind KINDS[] = {
    {"music/areas", TRACK, true}, {"music/battles", TRACK, true}, {"music/scenes", TRACK}, {"music/jingles", {-14}},
    {"sounds/interface", {-22}},  {"sounds/world", {-18}},        {"sounds/moves", {-15}}, {"sounds/cries", {-16}},
};

const Kind& kind_of(const Path& source, const Path& content) {
    const std::string folder = source.parent_path().lexically_relative(content).generic_string();
    const auto kind = std::ranges::find(KINDS, folder, &Kind::folder);
    if (kind == std::end(KINDS)) throw SourceError(source, 0, "is in a folder that is no kind of sound");
    return *kind;
}

// Scores are parsed and performed; other sources are read as recipe lines. A looping score hands
// its written length to fold_tail: 8 bars of 16 ticks at 0.125 seconds make 16 seconds.
Audio render(const Path& source, Standard standard, bool on_piano) {
    if (source.extension() != ".abc") return synthesise(read_lines(source));
    const Score score = parse_score(read_file(source), source);
    Audio audio = perform(on_piano ? piano_arrangement(score) : score);
    if (standard.loops) fold_tail(audio, to_frames(score.seconds()));
    return audio;
}

void bake_sound(const Path& source, Standard standard, bool on_piano, const Path& output) {
    try {
        Audio audio = render(source, standard, on_piano);
        if (!standard.loops) trim_tail(audio);
        master(audio, standard);
        write_ogg(output, audio);
        // The file is checked rather than what went into it, because the file is what the player hears.
        check_sound(read_ogg(output), standard);
    } catch (const SourceError&) {
        // SourceError is itself a runtime_error, so without this earlier handler its message would
        // be wrapped below and name the file twice.
        throw;
    } catch (const std::runtime_error& fault) {
        // The output's name tells a score from its piano twin, since both blame the same source.
        throw SourceError(source, 0, fmt::format("{}: {}", output.stem().string(), fault.what()));
    }
}

// The standard's numbers are part of the job's text, which therefore changes with them as it does
// with VERSION. The lambda copies its captures because the caller's names and paths are gone when
// it runs.
Job sound_job(const std::string& name, const Path& source, Standard standard, bool on_piano) {
    return {name, {source}, fmt::format("{} {} {}", VERSION, standard.loudness, standard.loops), [=](Outputs& outputs) {
                bake_sound(source, standard, on_piano, outputs.file("sounds/" + name + ".ogg"));
            }};
}

}  // namespace

std::vector<Job> sound_jobs(const Path& content) {
    std::vector<Path> sources = find_files(content / "music", ".abc");
    std::ranges::copy(find_files(content / "sounds", ".txt"), std::back_inserter(sources));

    std::vector<Job> jobs;
    std::set<std::string> names;
    for (const Path& source : sources) {
        const Kind& kind = kind_of(source, content);
        const std::string name = source.stem();
        if (!name.starts_with(PREFIX)) throw SourceError(source, 0, "a sound's name starts with snd_");
        // Sources from different folders share one output folder, so equal names would write the
        // same file.
        if (!names.insert(name).second) throw SourceError(source, 0, "another sound has this name");
        jobs.push_back(sound_job(name, source, kind.standard, false));
        if (kind.piano_twin) {
            // snd_town becomes pia_town. Twins need no check of their own: sources must start with
            // snd_, and distinct names stay distinct after the swap.
            jobs.push_back(
                sound_job(std::string(PIANO_PREFIX) + name.substr(PREFIX.size()), source, kind.standard, true));
        }
    }
    return jobs;
}

void proofread_command(const std::vector<std::string>& scores) {
    for (const std::string& file : scores) {
        for (const std::string& remark : proofread(parse_score(read_file(file), file))) {
            fmt::print("{}: {}\n", Path(file).stem().string(), remark);
        }
    }
}

}  // namespace vorlani::bake

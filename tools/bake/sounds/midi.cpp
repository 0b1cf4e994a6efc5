/*
 * Turns ABC text into notes by running the external program abc2midi in a temporary folder and
 * parsing the MIDI file it leaves there. A complaint in the program's log is thrown as an error
 * before the MIDI file is looked at. The parser walks the file chunk by chunk with a consuming
 * cursor, and all tracks share one Midi for tempo and metre. The header must be read first,
 * because bar lengths are worked out from its ticks per quarter.
 */
#include "bake/sounds/midi.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <regex>

namespace vorlani::bake {
namespace {

// For channel messages the high half of the byte is the kind and the low half the channel; META is
// compared as a whole byte.
enum Status { NOTE_OFF = 0x80, NOTE_ON = 0x90, PROGRAM = 0xC0, PRESSURE = 0xD0, META = 0xFF };
enum MetaKind { META_TEMPO = 0x51, META_METRE = 0x58 };

// Cannot be mistaken for a real end, since read_track never lets a tick fall below 0.
constexpr int STILL_SOUNDING = -1;
// The compiler starts everything one tick late.
constexpr int COMPILER_DELAY = 1;
// A marker is a program change on a spare channel. A controller would not do: after a rest or under a tie, the
// compiler writes those too early.
constexpr int MARKER_CHANNEL = 15;

// A cursor that is used up as it is read. It only views the bytes, so the content must outlive it.
class Bytes {
public:
    explicit Bytes(std::string_view bytes) : rest_(bytes) {}

    bool empty() const { return rest_.empty(); }

    // A length that number() turned negative becomes a huge size_t here, so it is refused as well.
    Bytes take(size_t count) {
        if (count > rest_.size()) throw std::runtime_error("abc2midi wrote a MIDI file that ends too soon");
        const Bytes taken(rest_.substr(0, count));
        rest_.remove_prefix(count);
        return taken;
    }

    // The highest byte comes first: 0x01 0xE0 gives 1 * 256 + 224 = 480.
    int number(size_t size = 1) {
        unsigned value = 0;
        for (const unsigned char byte : take(size).rest_) value = value << 8 | byte;
        return static_cast<int>(value);
    }

    /// Seven bits a byte; the eighth says that more follow.
    int variable_number() {
        // For example 0x83 0x60 gives 3 * 128 + 96 = 480.
        for (int value = 0;;) {
            const int byte = number();
            value = value << 7 | (byte & 0x7F);
            if (byte < 0x80) return value;
        }
    }

    Bytes chunk() {
        // Skips the four letters that name the chunk; its length and then its body follow.
        take(4);
        return take(number(4));
    }

private:
    std::string_view rest_;
};

// Zero means not set yet. Repeating the same value is allowed, as each track may do so.
template <typename T>
void set_once(T& setting, T value, const Path& file) {
    if (setting != 0 && setting != value) throw SourceError(file, 0, "a score keeps one tempo and one metre");
    setting = value;
}

void read_meta(Bytes& bytes, Midi& midi, const Path& file) {
    const int kind = bytes.number();
    // Taken whole even for kinds that are ignored, so that the track continues at the next event.
    Bytes data = bytes.take(bytes.variable_number());
    // Microseconds per quarter: 500000 becomes 0.5 seconds.
    if (kind == META_TEMPO) set_once(midi.quarter_seconds, data.number(3) / 1e6, file);
    if (kind == META_METRE) {
        const int beats = data.number();
        // The lower number of the metre is stored as a power of two. 6/8 comes as 6 and 3: with
        // 480 ticks a quarter, 6 * 4 * 480 >> 3 = 1440.
        set_once(midi.bar_ticks, (beats * 4 * midi.quarter_ticks) >> data.number(), file);
    }
}

// Ends the earliest note of this key that still sounds; without one, nothing happens.
void end_note(std::vector<Note>& notes, int key, int tick) {
    const auto sounding = [&](const Note& note) { return note.key == key && note.end == STILL_SOUNDING; };
    if (const auto note = std::ranges::find_if(notes, sounding); note != notes.end()) note->end = tick;
}

MidiTrack read_track(Bytes bytes, Midi& midi, const Path& file) {
    MidiTrack track;
    int program = 0;
    while (!bytes.empty()) {
        // Times are stored as distances from the previous event. The sum stays uncorrected; only
        // the ticks of notes and markers are moved.
        track.end += bytes.variable_number();
        const int tick = std::max(0, track.end - COMPILER_DELAY);
        const int status = bytes.number();
        // Must come before the kind is masked out: meta events carry their own length instead of
        // one or two data bytes.
        if (status == META) {
            read_meta(bytes, midi, file);
            continue;
        }
        const int kind = status & 0xF0;
        const int first = bytes.number();
        const int second = kind == PROGRAM || kind == PRESSURE ? 0 : bytes.number();
        // Tested before the ordinary program change, or a marker would change the instrument of
        // the notes after it.
        if (status == PROGRAM + MARKER_CHANNEL) {
            track.markers.push_back({tick, static_cast<size_t>(first)});
        } else if (kind == PROGRAM) {
            program = first;
        } else if (kind == NOTE_ON && second > 0) {
            track.notes.push_back({tick, STILL_SOUNDING, first, second, program});
        } else if (kind == NOTE_ON || kind == NOTE_OFF) {
            // A NOTE_ON with velocity 0 also lands here, as MIDI uses it to end a note.
            end_note(track.notes, first, tick);
        }
    }
    return track;
}

Midi read_midi(std::string_view content, const Path& file) {
    Bytes bytes(content);
    Bytes header = bytes.chunk();
    // Skips the format and the number of tracks; the tracks are read until the bytes run out.
    header.take(4);
    Midi midi{.quarter_ticks = header.number(2)};
    while (!bytes.empty()) midi.voices.push_back(read_track(bytes.chunk(), midi, file));
    // With several voices, the first track only holds the tempo and the metre.
    if (midi.voices.size() > 1) midi.voices.erase(midi.voices.begin());
    return midi;
}

struct TemporaryFolder {
    Path path;

    TemporaryFolder() {
        std::string name = std::filesystem::temp_directory_path() / "vorlani-score-XXXXXX";
        // mkdtemp writes the final name over the X's, so it needs a string it may change.
        if (!mkdtemp(name.data())) throw std::runtime_error("cannot make the temporary folder " + name);
        path = name;
    }
    // A copy would delete the folder a second time, or while it is still in use.
    TemporaryFolder(const TemporaryFolder&) = delete;
    ~TemporaryFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
};

/// Returns whether the program succeeded. What it printed is in `log`.
bool run_program(std::vector<std::string> command, const Path& log) {
    // These point into `command`, which is a copy of our own and lives until the child has been
    // started.
    std::vector<char*> arguments;
    for (std::string& word : command) arguments.push_back(word.data());
    arguments.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The order matters: standard error is then made a duplicate of the log, so both streams end
    // up there.
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT, S_IRUSR | S_IWUSR);
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    pid_t child = 0;
    const int error = posix_spawnp(&child, arguments[0], &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) throw std::runtime_error("cannot run " + command[0] + "; is it installed?");

    int status = 0;
    // A program that was ended by a signal counts as failed, too.
    return waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void throw_first_complaint(const std::string& log, const Path& file) {
    // Voices of unequal length are left to the score reader: it blames the voice, and the compiler the last line.
    static const std::regex COMPLAINT(R"((?:Warning|Error) in line(?:-char)? (\d+)\S* : (?!Track \d+ is )(.*))");
    std::smatch match;
    if (std::regex_search(log, match, COMPLAINT)) throw SourceError(file, std::stoi(match[1]), match[2]);
}

}  // namespace

// ABC counts channels from 1, so marker 3 reads "[I:MIDI=program 16 3]". A program number has
// seven bits, so only 0 to 127 can come back.
std::string abc_marker(size_t number) { return fmt::format("[I:MIDI=program {} {}]", MARKER_CHANNEL + 1, number); }

Midi compile_abc(const std::string& abc, const Path& file) {
    // Declared first, so the folder goes away last, also when something below throws.
    const TemporaryFolder folder;
    const Path input = folder.path / "score.abc";
    const Path output = folder.path / "score.mid";
    const Path log = folder.path / "log";
    write_file(input, abc);
    const bool succeeded = run_program({"abc2midi", input, "-o", output}, log);
    // Comes before the test of success, because a warning must stop the bake even if a file was
    // written, and it can name the line.
    throw_first_complaint(read_file(log), file);
    if (!succeeded || !exists(output)) throw SourceError(file, 0, "abc2midi failed: " + read_file(log));
    return read_midi(read_file(output), file);
}

}  // namespace vorlani::bake

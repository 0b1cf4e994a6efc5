/*
 * Writes audio as Ogg Vorbis and reads it back. Writing passes blocks of samples through the
 * Vorbis encoder, whose packets are gathered into Ogg pages and collected in one string, which
 * goes to the file at the end. Reading decodes the whole file into interleaved samples.
 */
#include "bake/sounds/ogg.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisenc.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>

namespace vorlani::bake {
namespace {

constexpr float QUALITY = 0.4f;
constexpr int BLOCK_FRAMES = 4096;
constexpr int STREAM_SERIAL = 1;  // fixed, so that the same source always bakes to the same bytes

// Good for one stream: encode() may run only once, since it ends the stream. The library's states
// refer to each other, so they are set up from info to block and cleared in the reverse order.
class Encoder {
public:
    explicit Encoder(int channels) {
        vorbis_info_init(&info_);
        if (vorbis_encode_init_vbr(&info_, channels, SAMPLE_RATE, QUALITY) != 0) {
            throw std::runtime_error("cannot start the Vorbis encoder");
        }
        vorbis_analysis_init(&state_, &info_);
        vorbis_block_init(&state_, &block_);
        ogg_stream_init(&stream_, STREAM_SERIAL);
    }
    Encoder(const Encoder&) = delete;
    ~Encoder() {
        ogg_stream_clear(&stream_);
        vorbis_block_clear(&block_);
        vorbis_dsp_clear(&state_);
        vorbis_info_clear(&info_);
    }

    std::string encode(const Audio& audio) {
        write_headers();
        for (size_t done = 0; done < audio.frames(); done += BLOCK_FRAMES) {
            const int count = static_cast<int>(std::min<size_t>(BLOCK_FRAMES, audio.frames() - done));
            // The library owns these buffers, one for each channel, while our samples are
            // interleaved by frame.
            float** buffers = vorbis_analysis_buffer(&state_, count);
            for (int channel = 0; channel < audio.channels; ++channel) {
                for (int frame = 0; frame < count; ++frame) buffers[channel][frame] = audio.at(done + frame, channel);
            }
            write_frames(count);
        }
        // A count of 0 tells Vorbis that no more samples will come, so it lets go of the blocks it
        // held back.
        write_frames(0);  // ends the stream
        return bytes_;
    }

private:
    void write_headers() {
        vorbis_comment comment;
        vorbis_comment_init(&comment);
        ogg_packet headers[3];
        vorbis_analysis_headerout(&state_, &comment, &headers[0], &headers[1], &headers[2]);
        for (ogg_packet& header : headers) ogg_stream_packetin(&stream_, &header);
        vorbis_comment_clear(&comment);
        // Flushing closes the page even if it is not full, as Vorbis audio has to begin on a fresh
        // page.
        write_pages(ogg_stream_flush);
    }

    void write_frames(int count) {
        vorbis_analysis_wrote(&state_, count);
        // One call may complete no block or several, because blocks overlap and vary in size.
        while (vorbis_analysis_blockout(&state_, &block_) == 1) {
            ogg_packet packet;
            vorbis_analysis(&block_, &packet);
            ogg_stream_packetin(&stream_, &packet);
            write_pages(ogg_stream_pageout);
        }
    }

    // `next_page` chooses between forcing out a page that is partly filled and waiting for a full
    // one. The page points into the stream's memory, so it is copied at once.
    void write_pages(int (*next_page)(ogg_stream_state*, ogg_page*)) {
        for (ogg_page page; next_page(&stream_, &page) != 0;) {
            bytes_.append(page.header, page.header + page.header_len);
            bytes_.append(page.body, page.body + page.body_len);
        }
    }

    vorbis_info info_;
    vorbis_dsp_state state_;
    vorbis_block block_;
    ogg_stream_state stream_;
    std::string bytes_;
};

}  // namespace

void write_ogg(const Path& file, const Audio& audio) { write_file(file, Encoder(audio.channels).encode(audio)); }

Audio read_ogg(const Path& file) {
    OggVorbis_File stream;
    if (ov_fopen(file.c_str(), &stream) != 0) throw SourceError(file, 0, "is not an Ogg Vorbis file");
    // Starts with no frames, and grows as the decoder delivers them.
    Audio audio(ov_info(&stream, -1)->channels, 0);
    float** buffers = nullptr;
    // The decoder may return fewer frames than asked for, so `count` rules the copying.
    for (long count; (count = ov_read_float(&stream, &buffers, BLOCK_FRAMES, nullptr)) > 0;) {
        for (long frame = 0; frame < count; ++frame) {
            for (int channel = 0; channel < audio.channels; ++channel) audio.samples.push_back(buffers[channel][frame]);
        }
    }
    ov_clear(&stream);
    return audio;
}

}  // namespace vorlani::bake

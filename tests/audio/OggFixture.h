/*
 * Makes audio for the tests in memory. One function computes sine tones as interleaved floats, and
 * the other runs such floats through libvorbis and libogg and collects the finished pages as
 * bytes. The encoder emits its header packets first, then feeds the samples in chunks and drains
 * blocks into packets and packets into pages after each one.
 */
#pragma once

#include <cmath>
#include <cstdint>
#include <vector>

#include <vorbis/vorbisenc.h>

namespace audiotest {

constexpr double kPi = 3.14159265358979323846;

// Encodes interleaved float frames (-1..1) as an Ogg Vorbis stream in memory;
// empty when the encoder refuses the format.
inline std::vector<unsigned char> encodeOgg(const std::vector<float>& samples, int channels, int rate) {
    std::vector<unsigned char> bytes;
    vorbis_info info;
    vorbis_info_init(&info);
    if (vorbis_encode_init_vbr(&info, channels, rate, 0.5f) != 0) {
        vorbis_info_clear(&info);
        return bytes;
    }
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    vorbis_dsp_state dsp;
    vorbis_analysis_init(&dsp, &info);
    vorbis_block block;
    vorbis_block_init(&dsp, &block);
    ogg_stream_state stream;
    ogg_stream_init(&stream, 1);
    ogg_page page;
    const auto append = [&](const ogg_page& p) {
        bytes.insert(bytes.end(), p.header, p.header + p.header_len);
        bytes.insert(bytes.end(), p.body, p.body + p.body_len);
    };

    ogg_packet header, commentHeader, codeHeader;
    // A decoder needs these three packets, in this order, before any audio. The flush below forces
    // them out, so audio starts on a fresh page as Ogg Vorbis requires.
    vorbis_analysis_headerout(&dsp, &comment, &header, &commentHeader, &codeHeader);
    ogg_stream_packetin(&stream, &header);
    ogg_stream_packetin(&stream, &commentHeader);
    ogg_stream_packetin(&stream, &codeHeader);
    while (ogg_stream_flush(&stream, &page) != 0) append(page);

    const size_t frames = samples.size() / channels;
    size_t written = 0;
    for (;;) {
        // 2500 frames go in as 1024, 1024, 452 and finally 0.
        const size_t chunk = std::min<size_t>(1024, frames - written);
        if (chunk > 0) {
            float** buffer = vorbis_analysis_buffer(&dsp, static_cast<int>(chunk));
            for (size_t i = 0; i < chunk; ++i) {
                for (int c = 0; c < channels; ++c) buffer[c][i] = samples[(written + i) * channels + c];
            }
        }
        // Reporting zero frames tells libvorbis that the input has ended and releases its last
        // blocks. The loop therefore breaks only after that round has been drained.
        vorbis_analysis_wrote(&dsp, static_cast<int>(chunk));
        written += chunk;
        while (vorbis_analysis_blockout(&dsp, &block) == 1) {
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&dsp, &packet) == 1) {
                ogg_stream_packetin(&stream, &packet);
                while (ogg_stream_pageout(&stream, &page) != 0) append(page);
            }
        }
        if (chunk == 0) break;
    }
    while (ogg_stream_flush(&stream, &page) != 0) append(page);

    // The block and the analysis state refer to the info structure, so it is cleared last.
    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
    return bytes;
}

// A sine tone of `frames` frames at amplitude 0.5; channel c has frequency
// hertz[c], and a frequency of 0 leaves that channel silent.
inline std::vector<float> tone(size_t frames, int rate, const std::vector<double>& hertz) {
    const int channels = static_cast<int>(hertz.size());
    std::vector<float> samples(frames * channels);
    for (size_t i = 0; i < frames; ++i) {
        for (int c = 0; c < channels; ++c) {
            samples[i * channels + c] = static_cast<float>(0.5 * std::sin(2.0 * kPi * hertz[c] * i / rate));
        }
    }
    return samples;
}

}  // namespace audiotest

/*
 * Encodes interleaved stereo floats into a variable-bitrate Ogg Vorbis file. Samples enter the
 * analysis state in chunks and leave it as blocks, then packets, which the stream state gathers
 * into pages for WritePages to put on disk. A failed write clears ok, which ends the encoding but
 * still lets the teardown run.
 */
#include "tools/datagen/OggWriter.h"

#include <vorbis/vorbisenc.h>

#include <cstdio>
#include <algorithm>

namespace datagen {

namespace {

// Without flush only pages that have filled up come out; with it a partly filled one does too.
// Either call returns 0 once nothing is left, which ends the loop.
bool WritePages(ogg_stream_state& stream, FILE* file, bool flush) {
  ogg_page page;
  while (flush ? ogg_stream_flush(&stream, &page) : ogg_stream_pageout(&stream, &page)) {
    if (std::fwrite(page.header, 1, page.header_len, file) != size_t(page.header_len)) return false;
    if (std::fwrite(page.body, 1, page.body_len, file) != size_t(page.body_len)) return false;
  }
  return true;
}

}  // namespace

bool WriteOgg(const std::string& path, const std::vector<float>& stereo, float quality) {
  FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) return false;
  vorbis_info info;
  vorbis_info_init(&info);
  if (vorbis_encode_init_vbr(&info, 2, kSampleRate, quality) != 0) {
    vorbis_info_clear(&info);
    std::fclose(file);
    return false;
  }
  vorbis_comment comment;
  vorbis_comment_init(&comment);
  vorbis_dsp_state dsp;
  vorbis_analysis_init(&dsp, &info);
  vorbis_block block;
  vorbis_block_init(&dsp, &block);
  ogg_stream_state stream;
  ogg_stream_init(&stream, 0x51756F72);  // fixed serial: identical inputs give identical files

  ogg_packet header, commentPacket, codePacket;
  vorbis_analysis_headerout(&dsp, &comment, &header, &commentPacket, &codePacket);
  ogg_stream_packetin(&stream, &header);
  ogg_stream_packetin(&stream, &commentPacket);
  ogg_stream_packetin(&stream, &codePacket);
  // Flushed so that the audio begins on a fresh page after the three headers, as Vorbis in Ogg
  // requires.
  bool ok = WritePages(stream, file, true);

  const size_t frames = stereo.size() / 2;
  size_t done = 0;
  bool ended = false;
  while (ok && !ended) {
    const size_t chunk = std::min<size_t>(4096, frames - done);
    // Writing zero frames marks the end of the stream, and the drain below then collects the last
    // blocks. 10000 frames go in as 4096, 4096, 1808 and 0.
    if (chunk == 0) {
      vorbis_analysis_wrote(&dsp, 0);
      ended = true;
    } else {
      float** buffer = vorbis_analysis_buffer(&dsp, int(chunk));
      for (size_t i = 0; i < chunk; ++i) {
        buffer[0][i] = stereo[(done + i) * 2];
        buffer[1][i] = stereo[(done + i) * 2 + 1];
      }
      vorbis_analysis_wrote(&dsp, int(chunk));
      done += chunk;
    }
    while (ok && vorbis_analysis_blockout(&dsp, &block) == 1) {
      vorbis_analysis(&block, nullptr);
      vorbis_bitrate_addblock(&block);
      ogg_packet packet;
      while (ok && vorbis_bitrate_flushpacket(&dsp, &packet)) {
        ogg_stream_packetin(&stream, &packet);
        ok = WritePages(stream, file, false);
      }
    }
  }
  ok = ok && WritePages(stream, file, true);
  ogg_stream_clear(&stream);
  vorbis_block_clear(&block);
  vorbis_dsp_clear(&dsp);
  vorbis_comment_clear(&comment);
  vorbis_info_clear(&info);
  // Closing comes first in the expression so it happens even when ok is false; it can fail itself,
  // as buffered bytes are written then.
  return std::fclose(file) == 0 && ok;
}

}  // namespace datagen

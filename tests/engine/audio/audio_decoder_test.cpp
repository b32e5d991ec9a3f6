/*
 * Encodes synthetic sounds and reads them back through AudioDecoder and AudioClip, comparing
 * formats, lengths and samples with what went in. Encoded turns a sound into the bytes of a file,
 * which the tests pass on whole or damage first, and LargestDifference tells how far two decodings
 * lie apart. Clips that stream from a file are also tried while that file is overwritten, replaced
 * or deleted.
 */
#include "engine/audio/audio_decoder.h"

#include <fstream>
#include <random>

#include <gtest/gtest.h>

#include "engine/audio/audio_clip.h"
#include "engine/storage/files.h"
#include "support/audio_files.h"
#include "support/temp_folder.h"

namespace hm {
namespace {

// Compares only as far as the shorter span reaches, and an empty span gives 0, so a wrong length
// has to be caught separately.
float LargestDifference(std::span<const float> a, std::span<const float> b) {
    float largest = 0;
    for (std::size_t i = 0; i < std::min(a.size(), b.size()); ++i) largest = std::max(largest, std::abs(a[i] - b[i]));
    return largest;
}

std::string Encoded(const std::string& extension, const DecodedAudio& audio) {
    const TempFolder folder;
    const auto file = folder.Path() / ("sound" + extension);
    WriteAudioFile(file, audio);
    return *ReadFile(file);
}

/// A second of noise and then silence, which a variable-rate encoder packs very unevenly.
DecodedAudio NoiseThenSilence(double seconds) {
    DecodedAudio audio = Tone(seconds, 44'100, 2, 0);
    std::mt19937 random(1);
    // 88'200 samples are 44,100 stereo frames, exactly the first second, so `seconds` must be at
    // least 1 or this writes past the end. The fixed seed gives the same noise in each run.
    std::generate_n(audio.samples.begin(), 88'200, [&] { return std::uniform_real_distribution(-0.5f, 0.5f)(random); });
    return audio;
}

TEST(AudioDecoder, ReadsEveryKindWhateverItsName) {
    const struct {
        std::string extension;
        int frequency, channels;
    } cases[] = {
        {".mp3", 44'100, 2}, {".mp3", 22'050, 1}, {".ogg", 48'000, 2}, {".flac", 96'000, 6}, {".wav", 8000, 1}};
    for (const auto& [extension, frequency, channels] : cases) {
        SCOPED_TRACE(extension);
        const DecodedAudio tone = Tone(1.5, frequency, channels);
        const TempFolder folder;
        // The neutral extension forces the decoder to recognise the kind by its content.
        std::ofstream(folder.Path() / "my song.bin") << Encoded(extension, tone);

        const auto decoder = AudioDecoder::Open(folder.Path() / "my song.bin");
        EXPECT_EQ(decoder->Format().frequency, frequency);
        EXPECT_EQ(decoder->Format().channels, channels);
        EXPECT_EQ(decoder->Format().frames, tone.format.frames);
        const DecodedAudio decoded = decoder->ReadAll();
        EXPECT_EQ(decoded.samples.size(), tone.samples.size());
        EXPECT_LT(LargestDifference(decoded.samples, tone.samples), 0.1);
    }
}

TEST(AudioDecoder, StreamedClipsSeekToTheExactSample) {
    for (const std::string extension : {".mp3", ".ogg", ".flac", ".wav"}) {
        const std::string bytes = Encoded(extension, NoiseThenSilence(1));
        const auto whole = AudioClip::Decode("whole", bytes);
        const auto streamed = AudioClip::Stream("streamed", bytes);
        // The clip has 44,100 frames and a read takes 500 (1000 floats in stereo), so the read at
        // 44,000 runs over the end and the one at 50,000 starts beyond it.
        for (const int offset : {0, 20'001, 44'000, 50'000}) {
            // The different fillers make a sample that neither clip writes differ by 2, which
            // fails the check.
            std::vector<float> expected(1000, 1), actual(1000, -1);
            whole->GetData(expected, offset);
            streamed->GetData(actual, offset);
            EXPECT_LT(LargestDifference(expected, actual), 1e-4) << extension << " at " << offset;
        }
    }
}

TEST(AudioDecoder, AClipOfAFileHoldsItOnlyForItsReadersAndRefusesAnotherInItsPlace) {
    const TempFolder folder;
    const auto file = folder.Path() / "song.wav";
    WriteAudioFile(file, Tone(1));
    const auto clip = AudioClip::StreamFile(file);
    auto reader = clip->OpenReader();

    WriteAudioFile(file, Tone(2, 22'050, 1));
    EXPECT_EQ(clip->OpenReader()->Format().channels, 2);
    // With its last reader gone, the clip must go back to the path, where a different sound now
    // lies.
    reader.reset();
    EXPECT_THROW(clip->OpenReader(), AudioError);
}

TEST(AudioDecoder, AClipOfAFileKeepsReadingItWhenAnotherIsRenamedIntoItsPlaceOrItIsDeleted) {
    const TempFolder folder;
    const auto file = folder.Path() / "song.wav";
    WriteAudioFile(file, Tone(1));
    const auto clip = AudioClip::StreamFile(file);
    const auto replacement = folder.Path() / "renewed.wav";
    WriteAudioFile(replacement, Tone(2, 22'050, 1));
    std::filesystem::rename(replacement, file);
    EXPECT_EQ(clip->OpenReader()->Format().frames, clip->Samples());

    std::filesystem::remove(file);
    EXPECT_EQ(clip->OpenReader()->Format().frames, clip->Samples());
}

TEST(AudioDecoder, ReadsAllOfAVariableRateMp3ThatDeclaresNoLength) {
    std::string bytes = Encoded(".mp3", NoiseThenSilence(10));
    const std::size_t header = bytes.find("Xing");
    ASSERT_NE(header, std::string::npos);
    // Blanks the tag in place, four bytes for four, so that no other byte moves.
    bytes.replace(header, 4, 4, '\0');
    // The noisy first second takes far more bytes than the silent ones, so a length guessed from
    // the bit rate at the start would come out much too short.
    EXPECT_NEAR(AudioClip::Stream("probed", bytes)->Length(), 10, 0.1);
    EXPECT_NEAR(AudioClip::Decode("decoded", bytes)->Length(), 10, 0.1);
}

TEST(AudioDecoder, ATruncatedFileGivesWhatItHolds) {
    for (const std::string extension : {".mp3", ".ogg", ".flac", ".wav"}) {
        const std::string bytes = Encoded(extension, Tone(20));
        const auto clip = AudioClip::Decode("half", bytes.substr(0, bytes.size() / 2));
        // Accepts 6 to 12 seconds, since half of the bytes need not hold exactly half of the 20
        // seconds.
        EXPECT_NEAR(clip->Length(), 9, 3) << extension;
    }
}

TEST(AudioDecoder, BrokenFilesGiveAnError) {
    const TempFolder folder;
    EXPECT_THROW(AudioClip::Load(folder.Path() / "missing.mp3"), AudioError);
    EXPECT_THROW(AudioClip::Load(folder.Path()), AudioError);
    // Covers no data, no known signature, headers cut short, a tag that claims more bytes than
    // follow, and a well-formed file without a single sample.
    for (const std::string& bytes :
         {std::string(), std::string(5000, 'x'), std::string("RIFF1234WAVEjunk"), std::string("OggS"),
          std::string("ID3\x03..\x7f\x7f\x7f\x7f"), Encoded(".wav", Tone(0))}) {
        EXPECT_THROW(AudioClip::Decode("broken", bytes), AudioError) << bytes.substr(0, 4);
    }
}

}  // namespace
}  // namespace hm

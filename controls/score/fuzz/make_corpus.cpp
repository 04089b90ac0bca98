// Writes the score file fuzz corpus with the score file's own writer: whole
// files of a few games, then damaged copies of them. Built and run by hand
// from the source root after a build (see CMakeLists.txt here); the output
// is committed.
#include "controls/common/XorHexText.h"
#include "controls/score/ScoreRecordFile.h"
#include "platform/files.h"

#include <cstdio>
#include <filesystem>
#include <string>

namespace fs = std::filesystem;

namespace {

std::string play(const fs::path& path, std::initializer_list<std::pair<const char*, ScoreOp>> results)
{
    fs::remove(path);
    ScoreRecordFile file(path);
    for (const auto& [game, op] : results) {
        std::string name = game;
        file.AddRecord(name);
        name = game;
        file.UpdateRecord(name, op);
    }
    return platform::readBytes(path).value_or("");
}

void save(const fs::path& folder, const char* name, const std::string& bytes)
{
    if (!platform::writeAtomic(folder / name, bytes)) std::fprintf(stderr, "cannot write %s\n", name);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_corpus OUTPUT-FOLDER\n");
        return 2;
    }
    const fs::path out = argv[1];
    fs::create_directories(out);
    const fs::path work = out / "work.sco";
    const std::string one = play(work, {{"Awari", ScoreOp::Won}});
    const std::string three = play(work, {{"Awari", ScoreOp::Won}, {"Hex", ScoreOp::Lost}, {"Nim", ScoreOp::Drawn},
                                          {"Hex", ScoreOp::Won}, {"Awari", ScoreOp::Reset}});
    const std::string accented = play(work, {{"Échecs de café", ScoreOp::Won}, {"a,b", ScoreOp::Lost}});
    fs::remove(work);

    save(out, "one_game.sco", one);
    save(out, "three_games.sco", three);
    save(out, "accented.sco", accented);
    save(out, "empty_slot_between.sco", one + std::string(128, '\0') + three.substr(128));
    save(out, "empty.sco", "");
    // Damaged: cut inside a record, a length past the slot, a counter not hex, one
    // past 16 bits, a lone byte after the last slot.
    save(out, "cut_short.sco", three.substr(0, 128 + 40));
    std::string longLength = three;
    longLength[128] = '\xff';
    longLength[129] = '\x7f';
    save(out, "length_past_slot.sco", longLength);
    std::string notHex = one;
    notHex.replace(2 + 17, 6, "ZZZZZZ");
    save(out, "counter_not_hex.sco", notHex);
    std::string text = scoreKeyOf("Nim");
    for (int i = 0; i < 8; ++i) text += "," + XorHexEncodeText("99999", ScrambleKeys::kDefaultScoreKey);
    std::string huge(128, '\0');
    huge[0] = static_cast<char>(text.size());
    huge.replace(2, text.size(), text);
    save(out, "counter_past_16_bits.sco", one + huge);
    save(out, "lone_byte.sco", three + "\x05");
    return 0;
}

/*
 * Turns tunes and layered sox recipes into sound files, plus an index of their lengths. BakeSounds
 * first reads all sources into one list and refuses double ids, and only then bakes in parallel. A
 * sound is either played through abc2midi and fluidsynth or mixed from its layers, then brought to
 * its level and stored as a loop or a one-shot. The threads only read the list of sounds, and each
 * writes its results to places that belong to one sound. Clearing the output folder comes last,
 * once everything has succeeded.
 */
#include "bake/sounds.h"

#include <fmt/core.h>

#include <sstream>

namespace orbwright::bake {
namespace {

using Command = std::vector<std::string>;

struct SourceLine {
    // "file:number", so that an error in one layer points at its own line and not at the heading.
    std::string place;
    std::string text;
};

struct Sound {
    std::string id;
    std::string place;
    bool isTune = false;
    // The peak, in dB.
    float level = -6;
    // Music: the exact length of one round.
    float loopSeconds = 0;
    std::vector<SourceLine> lines;
};

// A heading is "[id] level=-9 loop=48"; in a tune it is a comment, behind "%".
Sound ReadHeading(std::string_view heading, const std::string& place, bool isTune) {
    const auto words = Split(heading, " []");
    // The id becomes the stem of the sound's files, so it may hold neither a folder separator nor
    // a dot that would blur its extension.
    if (words.empty() || words[0].find_first_of("./") != std::string_view::npos)
        throw DataError(place, "expected [id]");
    Sound sound{std::string(words[0]), place, isTune};
    for (const std::string_view option : std::span(words).subspan(1)) {
        // Without a "=", find gives npos and npos + 1 wraps to 0, so the whole word is parsed as
        // the value; the check below then refuses it.
        const auto value = ParseFloat(option.substr(option.find('=') + 1));
        if (!value || !(option.starts_with("level=") || option.starts_with("loop=")))
            throw DataError(place, fmt::format("unknown option \"{}\"", option));
        (option.starts_with("level=") ? sound.level : sound.loopSeconds) = *value;
    }
    return sound;
}

void ReadSounds(const SourceFile& file, bool tunes, std::vector<Sound>& sounds) {
    // The list already holds the sounds of earlier files. Without this mark, a line above the
    // first heading would silently join the last sound of the file before.
    const std::size_t earlier = sounds.size();
    std::istringstream stream(file.text);
    std::string text;
    for (int number = 1; std::getline(stream, text); ++number) {
        const std::string place = fmt::format("{}:{}", file.name, number);
        if (text.starts_with(tunes ? "% [" : "[")) {
            // Cuts off a remark behind the heading: "[pop] level=-9 # soft" passes on "[pop]
            // level=-9 ". With no "#", npos minus the start is still a huge count, so substr runs
            // to the end of the line.
            sounds.push_back(ReadHeading(text.substr(text.find('['), text.find('#') - text.find('[')), place, tunes));
        } else if (!Trimmed(text).empty() && !text.starts_with(tunes ? "% " : "#")) {
            if (sounds.size() == earlier) throw DataError(place, "expected [id] first");
            sounds.back().lines.push_back({place, text});
        }
    }
}

// Each line is a layer: sox effects that start from silence.
fs::path MixLayers(const Sound& sound, const fs::path& scratch) {
    Command mix{"sox", "-R", "-m"};
    for (const SourceLine& line : sound.lines) {
        // The command starts with three words and gains one per layer, so the layers are named
        // 3.wav, 4.wav and so on, without a counter.
        const fs::path layer = scratch / fmt::format("{}.wav", mix.size());
        Command synth{"sox", "-R", "-n", "-r", "44100", "-c", "1", "-e", "float", "-b", "32", layer};
        const auto words = Split(line.text);
        // To sox a length of 0 means for ever.
        if (words.size() < 2 || words[0] != "synth" || ParseFloat(words[1]).value_or(0) <= 0)
            throw DataError(line.place, "a layer starts with \"synth SECONDS\"");
        for (const std::string_view word : words) synth.emplace_back(word);
        RunProgram(synth, line.place);
        mix.push_back(layer);
    }
    // sox -m needs at least two inputs, so a single layer is used as it is.
    if (sound.lines.size() == 1) return mix.back();
    mix.push_back(scratch / "mix.wav");
    RunProgram(mix, sound.place);
    return mix.back();
}

fs::path PlayTune(const Sound& sound, const fs::path& scratch) {
    // An ABC tune opens with its X: number. It is supplied here, so a source goes straight on to
    // its other fields.
    std::string abc = "X:1\n";
    for (const SourceLine& line : sound.lines) abc += line.text + '\n';
    WriteFile(scratch / "tune.abc", abc);
    const std::string remarks = RunProgram({"abc2midi", scratch / "tune.abc", "-o", scratch / "tune.mid"}, sound.place);
    // It carries on after a mistake such as a short bar, which would put the voices out of step.
    if (const auto at = std::min(remarks.find("Error"), remarks.find("Warning")); at != std::string::npos)
        throw DataError(sound.place, Trimmed(remarks.substr(at)));
    const fs::path played = scratch / "played.wav";
    RunProgram({"fluidsynth", "-niq", "-g", "0.4", "-r", "44100", "-O", "float", "-o", "synth.dynamic-sample-loading=1",
                "-F", played, ORBWRIGHT_SOUNDFONT, scratch / "tune.mid"},
               sound.place);
    return played;
}

// What rings on after the round is laid over its beginning, so that the loop has no seam.
fs::path FoldIntoLoop(const Sound& sound, const fs::path& played, const fs::path& scratch) {
    // With loop=48 and 51.5 seconds played, the round is 0 to 48 and the tail the last 3.5
    // seconds, which are mixed over 0 to 3.5. A mix is as long as its longest input, so the loop
    // stays at 48 seconds as long as the tail is shorter than the round.
    const std::string length = fmt::format("{}", sound.loopSeconds);
    RunProgram({"sox", played, scratch / "round.wav", "trim", "0", length}, sound.place);
    RunProgram({"sox", played, scratch / "tail.wav", "trim", length}, sound.place);
    RunProgram({"sox", "-m", scratch / "round.wav", scratch / "tail.wav", scratch / "loop.wav"}, sound.place);
    return scratch / "loop.wav";
}

// The baked file, the list of files to keep and the index all take the name from here, so they
// can't disagree.
std::string FileOf(const Sound& sound) { return sound.id + (sound.loopSeconds > 0 ? ".ogg" : ".wav"); }

// Returns the length in seconds.
std::string BakeSound(const Sound& sound, const fs::path& folder) {
    if (sound.lines.empty()) throw DataError(sound.place, "the sound is empty");
    // This folder is not among the files that BakeSounds keeps, so its clean-up removes it after a
    // successful run.
    const fs::path scratch = folder / (sound.id + ".parts");
    fs::create_directories(scratch);
    const fs::path raw = sound.isTune ? PlayTune(sound, scratch) : MixLayers(sound, scratch);
    const fs::path file = folder / FileOf(sound);
    const std::string level = fmt::format("{}", sound.level);
    // Both branches set the peak with "gain -n", which also evens out the scaling that sox applies
    // when it mixes. A one-shot gets its level before the silence is cut: at level=-6, the end is
    // dropped once it is 50 dB below the peak. It is reversed because "silence" trims from the
    // start, and the fade, applied while reversed, softens the end.
    if (sound.loopSeconds > 0) {
        RunProgram({"sox", "-R", FoldIntoLoop(sound, raw, scratch), "-C", "4", file, "gain", "-n", level}, sound.place);
    } else {
        // Without the silence at the end.
        RunProgram({"sox", "-R", raw, "-b", "16", file, "gain", "-n", level, "reverse", "silence", "1", "0.002", "-56d",
                    "fade", "0.005", "reverse"},
                   sound.place);
    }
    const auto seconds = ParseFloat(RunProgram({"sox", "--i", "-D", file}, sound.place));
    if (seconds.value_or(0) <= 0) throw DataError(sound.place, "the sound is silent");
    return fmt::format("{}", *seconds);
}

}  // namespace

void BakeSounds(const fs::path& assets, const fs::path& output) {
    const fs::path folder = output / "sounds";
    fs::create_directories(folder);
    std::vector<Sound> sounds;
    for (const SourceFile& file : ReadSources(assets, "sounds", ".abc")) ReadSounds(file, true, sounds);
    for (const SourceFile& file : ReadSources(assets, "sounds", ".sox")) ReadSounds(file, false, sounds);
    std::set<std::string> files{"index.json"};
    for (const Sound& sound : sounds) {
        // Two sounds with one id may differ in extension, so the stamp's name is what shows the
        // clash. It has to be found before the threads start, as both would write to the same
        // stamp and scratch folder.
        if (!files.insert(sound.id + ".stamp").second)
            throw DataError(sound.place, fmt::format("there is another sound \"{}\"", sound.id));
        files.insert(FileOf(sound));
    }

    // Sized in advance, so that each call writes to its own element and no lock is needed.
    std::vector<std::string> lengths(sounds.size());
    InParallel(sounds.size(), [&](std::size_t i) {
        const Sound& sound = sounds[i];
        // The place is left out: moving a sound within its file or editing remarks around it does
        // not bake it again.
        std::string inputs = fmt::format("{} {}", sound.level, sound.loopSeconds);
        for (const SourceLine& line : sound.lines) inputs += '\n' + line.text;
        lengths[i] = Remembered(folder / (sound.id + ".stamp"), inputs, [&] { return BakeSound(sound, folder); });
    });

    JsonText index = JsonText::Object();
    for (std::size_t i = 0; i < sounds.size(); ++i)
        index.Add(sounds[i].id,
                  JsonText::Object({{"file", FileOf(sounds[i])}, {"seconds", ParseFloat(lengths[i]).value_or(0)}}));
    WriteFile(folder / "index.json", index.Dump());
    // Removes sounds that have left the sources, along with the scratch folders. A failed bake
    // throws before this point and so deletes nothing here.
    RemoveAllBut(folder, [&files](const fs::path& file) { return files.contains(file.filename()); });
}

}  // namespace orbwright::bake

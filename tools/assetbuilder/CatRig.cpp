/*
 * Turns a cat's JSON description into a row of SVG documents, one for each frame. The entrance and
 * the idle loop each become an act, whose tracks come from shared moves and from the cat's own
 * entries. The drawing is loaded and fitted to the frame once; each frame then poses a fresh copy
 * of it, because posing adds to the transforms already there. Names are numbered straight through
 * both acts. Any error on the way leaves with the cat file attached.
 */
#include "assetbuilder/CatRig.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <pugixml.hpp>

#include <cmath>
#include <map>
#include <sstream>
#include <stdexcept>

#include "assetbuilder/CatTrack.h"
#include "assetbuilder/Files.h"
#include "assetbuilder/SourceError.h"

namespace purr::tools {
namespace {

using nlohmann::json;

/// The entrance or the idle loop: tracks by "part.channel".
struct Act {
  // Frames run from 0 to this number minus one.
  int frames = 0;
  bool loops = false;
  std::map<std::string, CatTrack> tracks;
};

json readJson(const std::filesystem::path& file) {
  try {
    return json::parse(readFile(file), nullptr, /*allow_exceptions=*/true, /*ignore_comments=*/true);
  } catch (const json::exception& error) {
    throw SourceError(file.filename(), error.what());
  }
}

// Later sources win: moves in their listed order, then the cat's own tracks. A track is replaced
// as a whole, so its key frames are not merged with those of a move that has the same
// "part.channel". An unknown move name makes `at` throw.
Act readAct(const json& source, const json& sharedMoves, bool loops) {
  json tracks = json::object();
  for (const auto& move : source.value("moves", json::array())) {
    tracks.update(sharedMoves.at(move.get<std::string>()));
  }
  tracks.update(source.value("tracks", json::object()));

  Act act{source.at("frames").get<int>(), loops, {}};
  for (const auto& item : tracks.items()) {
    const auto& track = act.tracks.emplace(item.key(), CatTrack(item.value())).first->second;
    // In a loop of 48 frames a track of length 12 passes, as it runs four times, while one of
    // length 20 fails, with 8 frames left over. The check also rules out length 0, which `pose`
    // relies on when it divides by the length.
    if (loops && !track.repeatsIn(act.frames)) {
      throw std::runtime_error(fmt::format("{} does not loop in {} frames", item.key(), act.frames));
    }
  }
  return act;
}

// Rounded, so that a swing out and its swing back give the same text and share an atlas region.
std::string number(double value) {
  // Both 0.2999999 and 0.3000001 round to 307 steps and print as "0.300". Adding 0.0 turns a
  // negative zero into a plain one, so -0.0002 gives "0.000" and not "-0.000".
  constexpr double kSteps = 1024;
  return fmt::format("{:.3f}", std::round(value * kSteps) / kSteps + 0.0);
}

void setAttribute(pugi::xml_node node, const char* name, const std::string& value) {
  // pugixml appends without looking for an attribute of the same name, so the old one has to go
  // first or the element would carry two.
  node.remove_attribute(name);
  node.append_attribute(name) = value.c_str();
}

void showLook(pugi::xml_node part, const std::string& look) {
  // Checked before anything is switched, since an unknown look would otherwise hide every look of
  // the part.
  if (!part.find_child_by_attribute("data-look", look.c_str())) {
    throw std::runtime_error(fmt::format("{} has no look \"{}\"", part.attribute("id").value(), look));
  }
  for (const auto child : part.children()) {
    // Children without the attribute belong to all looks and stay as they are.
    if (const auto name = child.attribute("data-look")) {
      setAttribute(child, "display", look == name.value() ? "inline" : "none");
    }
  }
}

/// How far one part has left its resting place in one frame.
struct PartPose {
  // These defaults cancel out to no movement. The keys also serve as the list of channel names
  // that `pose` accepts besides "look" and "opacity".
  std::map<std::string, double> channels{{"x", 0},     {"y", 0},      {"rotate", 0},
                                         {"scale", 1}, {"scaleX", 1}, {"scaleY", 1}};

  // SVG applies the list from right to left: the pivot moves to the origin, the part is scaled and
  // turned there, then goes back with the x and y offset, and the drawing's own transform comes
  // last. With pivot (10, 20), x 5 and scale 2, the pivot lands on (15, 20) and the point (11, 20)
  // on (17, 20).
  void applyTo(pugi::xml_node part) const {
    double pivotX = 0;
    double pivotY = 0;
    // A part without the attribute gives an empty text, which leaves the pivot at (0, 0).
    std::istringstream(part.attribute("data-pivot").value()) >> pivotX >> pivotY;
    const double scale = channels.at("scale");
    setAttribute(part, "transform",
                 fmt::format("{} translate({} {}) rotate({}) scale({} {}) translate({} {})",
                             part.attribute("transform").value(), number(pivotX + channels.at("x")),
                             number(pivotY + channels.at("y")), number(channels.at("rotate")),
                             number(scale * channels.at("scaleX")), number(scale * channels.at("scaleY")),
                             number(-pivotX), number(-pivotY)));
  }
};

void pose(pugi::xml_node drawing, const Act& act, int frame) {
  // Gathers all movement channels of a part first, because `applyTo` extends the transform and
  // must run once for each part. Parts that only change look or opacity get no entry and keep
  // their transform untouched.
  std::map<pugi::xml_node, PartPose> poses;
  for (const auto& [name, track] : act.tracks) {
    // The first dot splits the name, so a part's id cannot contain one. Without a dot, both halves
    // are the whole name.
    const auto dot = name.find('.');
    const auto id = name.substr(0, dot);
    const auto channel = name.substr(dot + 1);
    const auto part =
        drawing.find_node([&id](pugi::xml_node node) { return id == node.attribute("id").value(); });
    if (!part) {
      throw std::runtime_error(fmt::format("the drawing has no part \"{}\"", id));
    }
    // At frame 12 a looping track of length 12 is back at 0. Its first and last keys are equal, so
    // there is no jump.
    const int at = act.loops ? frame % track.length() : frame;
    if (channel == "look") {
      showLook(part, track.textAt(at));
    } else if (channel == "opacity") {
      // Replaces the drawing's own opacity and does not multiply with it.
      setAttribute(part, "opacity", number(track.numberAt(at)));
    } else if (auto& channels = poses[part].channels; channels.contains(channel)) {
      channels[channel] = track.numberAt(at);
    } else {
      throw std::runtime_error(fmt::format("{} names no channel", name));
    }
  }
  for (const auto& [part, partPose] : poses) {
    partPose.applyTo(part);
  }
}

// The drawing's origin lies between the cat's feet; the view box puts it at the frame's "feet".
void placeInFrame(pugi::xml_node drawing, const json& frame) {
  const auto width = frame.at("width").get<int>();
  const auto height = frame.at("height").get<int>();
  const auto scale = frame.at("scale").get<double>();
  const auto& feet = frame.at("feet");
  setAttribute(drawing, "width", std::to_string(width));
  setAttribute(drawing, "height", std::to_string(height));
  // With feet at (60, 100), scale 2 and a frame of 120x110, the view box is "-30 -50 60 55". The
  // origin then lies 30 units from the left and 50 from the top, which is pixel (60, 100).
  setAttribute(
      drawing, "viewBox",
      fmt::format("{} {} {} {}", number(-feet.at(0).get<double>() / scale),
                  number(-feet.at(1).get<double>() / scale), number(width / scale), number(height / scale)));
}

std::vector<PosedFrame> poseFrames(const std::filesystem::path& catFile,
                                   const std::filesystem::path& rigDir) {
  const json cat = readJson(catFile);
  const json moves = readJson(rigDir / "moves.json");

  const auto drawingFile = rigDir / cat.at("drawing").get<std::string>();
  pugi::xml_document atRest;
  if (const auto parsed = atRest.load_file(drawingFile.c_str()); !parsed) {
    throw SourceError(drawingFile, parsed.description());
  }
  placeInFrame(atRest.document_element(), cat.at("frame"));

  std::vector<PosedFrame> frames;
  // The entrance must come first, as the frame numbers follow this order.
  for (const Act& act : {readAct(cat.at("entrance"), moves, /*loops=*/false),
                         readAct(cat.at("idle"), moves, /*loops=*/true)}) {
    for (int frame = 0; frame < act.frames; ++frame) {
      pugi::xml_document posed;
      posed.reset(atRest);
      pose(posed.document_element(), act, frame);
      std::ostringstream svg;
      posed.save(svg, "", pugi::format_raw);
      // The number is the count of frames before this one, so with two digits the third frame of
      // "tom.cat" is "tom-02". An entrance of 30 frames makes the idle loop start at "tom-30".
      frames.push_back(
          {fmt::format("{}-{:0{}}", catFile.stem().string(), frames.size(), cat.value("digits", 2)),
           svg.str()});
    }
  }
  // The game plays a clip in name order, and "tom-100" would come before "tom-11".
  if (frames.empty() || frames.front().name.size() != frames.back().name.size()) {
    // Names only grow longer as the number rises, so comparing the first and the last covers all
    // between. Two digits last for 100 frames, up to "tom-99".
    throw std::runtime_error(fmt::format("cannot number {} frames with these digits", frames.size()));
  }
  return frames;
}

}  // namespace

std::vector<PosedFrame> poseCat(const std::filesystem::path& catFile, const std::filesystem::path& rigDir) {
  try {
    return poseFrames(catFile, rigDir);
  } catch (const std::exception& error) {
    throw SourceError(catFile, error.what());
  }
}

}  // namespace purr::tools

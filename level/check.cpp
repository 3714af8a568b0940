/*
 * Checks a level's declaration against its art and gathers the faults as lines of text, without
 * stopping at the first. A Checker walks the views, panels, clips, rules and items, and keeps the
 * view and name at hand as the subject that the next fault is reported under. Drawings are put on
 * throwaway stages, so that frames, parts and hit boxes can be asked of real clips. Each kind of
 * clip adds its own demands through the KindCheck interface. A narrower scope serves a level's
 * load: it runs fewer steps and reports only names that the art lacks.
 */
#include "level/check.h"

#include <algorithm>
#include <map>
#include <set>

#include "level/kind_check.h"
#include "level/level_art.h"
#include "level/names.h"
#include "level/stages.h"
#include "platform/stage.h"

namespace level {
namespace {

using platform::Clip;
using platform::DrawingPtr;
using platform::Rect;

constexpr double smallestTarget = 44;
// Half a unit of slack for rounding: a box 43.5 wide still passes as 44, one of 43.4 does not.
constexpr double tolerance = 0.5;

// Searches depth first and tests the drawing itself before its children, so of two objects with
// one name the first in that order is found.
DrawingPtr findDrawing(const DrawingPtr& drawing, std::string_view name) {
  if (drawing->name == name) return drawing;
  for (const DrawingPtr& child : drawing->children) {
    if (DrawingPtr found = findDrawing(child, name)) return found;
  }
  return nullptr;
}

// Visits every object below a clip on every frame of every timeline.
void onEveryFrame(Clip& clip, const std::function<void(const Clip&)>& visit) {
  // The clip is visited once, on the frame it stands on, but its children once for each of its
  // frames. A visitor therefore meets the same object repeatedly, and the clip is left on its last
  // frame.
  visit(clip);
  for (int frame = 1; frame <= clip.length(); ++frame) {
    clip.gotoAndStop(frame);
    for (const auto& child : clip.children()) onEveryFrame(*child, visit);
  }
}

// Empty for a box that a finger can hit.
std::string faultOf(const Rect& box) {
  if (std::min(box.width, box.height) < smallestTarget - tolerance) return "is smaller than 44 x 44";
  const Rect free = box.intersection(roomArea);
  // The part inside the room must be as large as the box itself. A box 50 wide at x = 680 keeps
  // only 32 up to the edge at 712, so it is at fault.
  const bool whole = free.width > box.width - tolerance && free.height > box.height - tolerance;
  return whole ? "" : "lies under the play screen's controls or off the stage";
}

class Checker : public KindCheck {
 public:
  // Only names: whether the art has each object and part that the declaration uses, and no other fault.
  enum class Scope { Everything, Names };

  Checker(const Definition& definition, const LevelArt& art, Scope scope = Scope::Everything)
      : definition_(definition), art_(art), scope_(scope) {
    for (const FlagRange& range : definition.flags)
      declared_.insert(declared_.end(), range.flags.begin(), range.flags.end());
  }

  // The order matters: checkObjects() collects the pickups that the art shows and checkClip() the
  // items that kinds picture, and checkItem() reads both sets.
  std::vector<std::string> run() {
    for (const View& view : definition_.views) checkView(view);
    for (const auto& [name, panel] : art_.panels) {
      about(name, "");
      checkObjects(panel);
    }
    for (const PlacedClip& clip : definition_.clips) checkClip(clip);
    for (const Rule& rule : definition_.rules) checkRule(rule);
    for (const Item& item : definition_.items) checkItem(item);
    checkMap();
    return faults_;
  }

  std::vector<std::string> runOnNames() {
    for (const View& view : definition_.views) checkWaysBack(view);
    for (const PlacedClip& clip : definition_.clips) checkClip(clip);
    return faults_;
  }

  // ---- What a kind may ask
  const Clip& clip() const override { return *clip_; }
  const Definition& definition() const override { return definition_; }

  // On a load these faults are dropped, while those that go straight to requireName() are kept in
  // either scope.
  void require(bool holds, const std::string& fault) override {
    if (scope_ == Scope::Everything) requireName(holds, fault);
  }

  // Flags, shared values and items are looked up in the declaration, but a clip whose frame is
  // asked for must be in the art of the current view, which a load reports as well.
  void requireDeclared(const Condition& condition) override {
    for (const Flag& flag : condition.flags())
      require(std::ranges::count(declared_, flag) > 0, flag.name + " is not declared");
    for (const Condition::Term& term : condition.terms) {
      if (const auto* is = std::get_if<SharedIs>(&term))
        require(std::ranges::count(definition_.shared, is->name, &SharedStart::name) > 0,
                is->name + " is no shared value");
      if (const auto* is = std::get_if<FrameIs>(&term)) requireInView(is->clip);
      if (const auto* is = std::get_if<CountIs>(&term))
        require(definition_.item(is->item), "counts the unknown item " + std::to_string(is->item));
    }
  }

  // GoTo and Play are looked up among the declared views and clips, Hide in the art of the current
  // view. An action's own condition is checked whatever its verb.
  void requireActions(const Actions& actions) override {
    for (const Action& action : actions) {
      requireDeclared(action.condition);
      if (action.verb == Action::Verb::Set) requireDeclared({Flag{action.name}});
      if (action.verb == Action::Verb::GoTo) requireLabel(action.name);
      if (action.verb == Action::Verb::Hide) requireInView(action.name);
      if (action.verb == Action::Verb::Play)
        require(definition_.clip(view_, action.name), "plays the undeclared clip " + action.name);
    }
  }

  bool requireInView(const std::string& name) override { return findInView(name) != nullptr; }

  void requirePicture(int item) override {
    require(definition_.item(item), "shows the unknown item " + std::to_string(item));
    pictured_.insert(item);
  }

  // Looks at the declared clip on the frame where it now stands, so the caller must move it to the
  // right frame first. The result is null if the part is missing.
  const Clip* requirePart(const std::string& name) override {
    const Clip* part = clip_->child(name);
    requireName(part, "lacks its part " + name + " on frame " + std::to_string(clip_->frame()));
    return part;
  }

  const Clip* requireTouchable(const std::string& name) override {
    const Clip* part = requirePart(name);
    // A missing part has been reported by requirePart() already, so it passes here and gives one
    // fault, not two.
    require(!part || part->hitBox(), name + " has no hit box");
    return part;
  }

 private:
  void about(const std::string& view, const std::string& name) {
    view_ = view;
    name_ = name;
  }

  // The check's fault names the level and the view; a load's names the file, as a broken file's does.
  std::string where() const {
    // For the object "drawer" of the view main1 in level 3 this gives "level 3, main1, drawer"; a
    // load gives the path of main1.svg in the level's folder, then ": drawer".
    if (scope_ == Scope::Everything)
      return "level " + std::to_string(definition_.number) + ", " + view_ +
             (name_.empty() ? "" : ", " + name_);
    const auto panel = std::ranges::find(definition_.pages.panels, view_, &Panel::name);
    const std::string file = panel != definition_.pages.panels.end()
                                 ? panel->art
                                 : "levels/" + definition_.folder() + '/' + view_ + ".svg";
    return file + (name_.empty() ? "" : ": " + name_);
  }

  void requireName(bool holds, const std::string& fault) {
    if (holds) return;
    const std::string line = where() + ": " + fault;
    // One part may be asked for on several stages or by several kinds; the same line is kept once.
    if (std::ranges::find(faults_, line) == faults_.end()) faults_.push_back(line);
  }

  // Reports the missing name itself, so callers need only cope with null. Views are tried before
  // panels, and a subject that is neither finds nothing.
  DrawingPtr findInView(const std::string& name) {
    const auto frame = art_.frames.find(view_);
    const auto panel = art_.panels.find(view_);
    DrawingPtr found = frame != art_.frames.end()   ? findDrawing(frame->second, name)
                       : panel != art_.panels.end() ? findDrawing(panel->second, name)
                                                    : nullptr;
    requireName(found != nullptr, "the art has no " + name);
    return found;
  }

  void requireLabel(const std::string& label) {
    require(definition_.view(label), "leads to " + label + ", which is no view");
  }

  void checkWaysBack(const View& view) {
    about(view.label, "");
    if (view.inspects()) requireInView("closeBtn1");
    if (linksToCloseUp(view.label)) requireInView("backbtn");
  }

  void checkView(const View& view) {
    checkWaysBack(view);
    requireDeclared(view.sets);
    // An empty way back is accepted only on a view that links to no close-up.
    if (linksToCloseUp(view.label) || !view.back.empty()) requireLabel(view.back);
    // The art must hold a frame for each declared view, as at() throws for one that is absent.
    checkObjects(art_.frames.at(view.label));
  }

  // The named objects of a view or a panel, and its targets.
  void checkObjects(const DrawingPtr& drawing) {
    const std::string view = view_;
    // An object that moves need be a fair target on only one of its frames.
    std::map<const platform::Drawing*, std::string> targets;
    platform::Stage stage;
    Clip& whole = stage.root().add(drawing);
    onEveryFrame(whole, [&](const Clip& object) {
      // The entry is made on the first meeting, which checks the name and notes the fault of the
      // box then shown. A later good box clears it: one of 30 x 60 on frame 1 that becomes 60 x 60
      // inside the room on frame 5 is no fault.
      if (!object.name().empty() && targets.try_emplace(&object.drawing(), "").second) {
        checkName(object);
        if (object.hitBox()) targets[&object.drawing()] = faultOf(*object.hitBox());
      } else if (object.hitBox() && faultOf(*object.hitBox()).empty()) {
        targets[&object.drawing()].clear();
      }
    });
    // A zooming scene's parts may be meant for the finger only once enlarged.
    forEachEnlargement(whole, [&](Clip& picture) {
      onEveryFrame(picture, [&](const Clip& object) {
        if (object.hitBox() && faultOf(*object.hitBox()).empty()) targets[&object.drawing()].clear();
      });
    });
    // Faults wait until both passes are over, since any frame or enlargement may still clear them.
    for (const auto& [drawing, fault] : targets) {
      about(view, drawing->name);
      require(fault.empty(), fault);
    }
  }

  // Shows the picture of the view's camera, if it has one, enlarged at each of its hot spots in turn.
  void forEachEnlargement(Clip& view, const std::function<void(Clip&)>& visit) const {
    // Relies on view_ naming the view that is being checked. The camera's first kind must be its
    // SceneZoom, or std::get throws.
    const PlacedClip* placed = definition_.camera(view_);
    Clip* scene = placed ? view.find(placed->name) : nullptr;
    Clip* picture = scene ? scene->child("baseImage") : nullptr;
    if (!picture) return;
    const auto& camera = std::get<SceneZoom>(placed->kinds.front());
    // Spots are numbered from 1 in the art and from 0 in the vector. One that the scene does not
    // show on its present frame is skipped.
    for (int number = 1; number <= std::ssize(camera.spots); ++number) {
      const Clip* hot = scene->child(SceneZoom::spot(number));
      if (!hot) continue;
      const double factor = camera.spots[number - 1].factor;
      // The hot spot is a child of the scene, not of the picture, so enlarging the picture for one
      // spot does not shift the next. The picture is left enlarged, which is harmless on a
      // throwaway stage.
      picture->setPosition(camera.target(hot->position(), factor));
      picture->scale = factor;
      visit(*picture);
    }
  }

  void checkName(const Clip& object) {
    about(view_, object.name());
    const std::optional<int> pickup = pickupNumber(name_);
    // A link's name is itself the label of the view it leads to.
    if (isLink(name_)) requireLabel(name_);
    if (isLink(name_) || pickup) require(object.hitBox().has_value(), "has no hit box");
    if (!pickup) return;
    require(definition_.itemOfPickup(*pickup), "is the pickup of no item");
    requireDeclared({taken(*pickup)});
    // Noted for checkItem(), which asks that an item's pickups appear somewhere in the level.
    pickups_.insert(*pickup);
  }

  // The stages that every kind shares, then what each kind asks of its art on its first resting frame.
  void checkClip(const PlacedClip& placed) {
    about(placed.view, placed.name);
    const DrawingPtr drawing = findInView(placed.name);
    if (!drawing) return;
    platform::Stage bench;
    Clip& clip = bench.root().add(drawing);
    // The callbacks of KindCheck read this pointer, so it is valid only until the end of this
    // method, where the bench and its clip go too.
    clip_ = &clip;
    const Stages stages = stagesOf(placed);
    // The clip must end where its last stage does, or later if a kind needs more frames: with a
    // last stage ending on 10 and a kind that asks for 12, it must have 12. A clip without stages
    // may have any length.
    int length = stages.empty() ? 0 : stages.back().last;
    for (const Kind& kind : placed.kinds)
      length = std::max(length, std::visit([](const auto& own) { return own.parts().frames; }, kind));
    if (!stages.empty()) require(clip.length() == length, "must have " + std::to_string(length) + " frames");
    for (const ClipStage& stage : stages) {
      // One that stays where it rests is moved on by nothing, and so arrives nowhere.
      const bool stays = stage.last == stage.rest &&
                         std::holds_alternative<trigger::Outside>(stage.trigger) && stage.once.empty() &&
                         stage.then.empty() && stage.played.empty();
      require(stage.plays() || stays, "has a stage that ends before it starts");
      requireDeclared(stage.done);
      requireActions(stage.once);
      requireActions(stage.then);
      // Parts are looked up on the current frame, so the clip must stand at rest before its
      // trigger is checked.
      clip.gotoAndStop(stage.rest);
      std::visit([&](const auto& trigger) { checkTrigger(clip, trigger); }, stage.trigger);
    }
    for (std::size_t index = 0; index < placed.kinds.size(); ++index) {
      const auto own = std::ranges::find(stages, index, &ClipStage::kind);
      // A kind is checked where its first stage rests, and one without stages on frame 1.
      clip.gotoAndStop(own == stages.end() ? 1 : own->rest);
      std::visit(
          [&](const auto& kind) {
            const Parts parts = kind.parts();
            for (const std::string& part : parts.touched) requireTouchable(part);
            for (const std::string& part : parts.shown) requirePart(part);
            kind.check(*this);
          },
          placed.kinds[index]);
    }
    clip_ = nullptr;
  }

  // These two triggers touch no part of the clip, so they ask nothing of the art.
  void checkTrigger(const Clip&, const trigger::Outside&) {}
  void checkTrigger(const Clip&, const trigger::Watch&) {}

  void checkTrigger(const Clip&, const trigger::Handle& handle) {
    requireDeclared(handle.needs);
    requireTouchable("mc");
  }

  void checkTrigger(const Clip& clip, const trigger::ItemRule& rule) {
    for (const Flag& use : rule.uses) requireHitArea(use);
    if (!rule.hint) return;
    for (const std::string& area : rule.hint->areas) requireTouchable(area);
    const Clip* own = clip.child(rule.hint->clip);
    const DrawingPtr other = own ? nullptr : findInView(rule.hint->clip);
    // A drawing without a timeline counts as one frame, and so does a hint clip that was not
    // found. A hint that runs to frame 25 is then at fault as well.
    const int length = own ? own->length() : other && other->timeline ? other->timeline->length : 1;
    require(length >= rule.hint->last, "its hint has too few frames");
  }

  void requireHitArea(const Flag& use) {
    const auto rule = std::ranges::find(definition_.rules, use, &Rule::sets);
    require(rule != definition_.rules.end(), "no rule sets " + use.name);
    // A fault does not stop the check, so the rule must be tested again before it is read. A rule
    // that names no hit area uses "hit1".
    if (rule != definition_.rules.end()) requireTouchable("hit" + std::to_string(rule->hitArea.value_or(1)));
  }

  void checkRule(const Rule& rule) {
    about(rule.at, rule.target);
    require(definition_.item(rule.item), "a rule uses the unknown item " + std::to_string(rule.item));
    requireActions(rule.then);
    requireDeclared(rule.needs);
    const PlacedClip* target = definition_.clip(rule.at, rule.target);
    // A rule whose flag no stage of its target waits for would have nowhere to use its item.
    require(target && std::ranges::any_of(stagesOf(*target),
                                          [&](const ClipStage& stage) { return stage.waitsFor(rule.sets); }),
            "no stage waits for " + rule.sets.name);
  }

  void checkItem(const Item& item) {
    about("items", item.name);
    requireDeclared(item.spentBy);
    if (!item.view.empty()) requireLabel(item.view);
    const auto requirePlaced = [this](int pickup) {
      require(pickups_.contains(pickup), "no view has object" + std::to_string(pickup));
    };
    // An item that only a kind shows, such as a find's picture, is never picked up.
    if (!pictured_.contains(item.id)) requirePlaced(item.id);
    // Both ends count: a range from 4 to 6 asks for object4, object5 and object6. If the first is
    // above the last, it asks for nothing.
    for (int pickup = item.morePickups.first; pickup <= item.morePickups.last; ++pickup)
      requirePlaced(pickup);
  }

  void checkMap() {
    // Walks outward from main1 and from the views that items open. A view is expanded only when it
    // is first reached, so links that lead round in a circle end, and labels that name no view are
    // skipped.
    std::vector<std::string> waiting{"main1"};
    for (const Item& item : definition_.items) waiting.push_back(item.view);
    std::set<std::string> reached;
    while (!waiting.empty()) {
      const View* view = definition_.view(waiting.back());
      waiting.pop_back();
      if (view && reached.insert(view->label).second)
        std::ranges::move(waysOut(definition_, art_, *view), std::back_inserter(waiting));
    }
    for (const View& view : definition_.views) {
      about(view.label, "");
      require(reached.contains(view.label), "nothing leads here");
    }
  }

  const Definition& definition_;
  const LevelArt& art_;
  const Scope scope_;
  // The flags of all declared ranges in one list.
  Flags declared_;
  std::set<int> pickups_;
  std::set<int> pictured_;  // items whose pictures kinds show
  std::string view_;
  std::string name_;
  // Null outside checkClip(), so a kind may call clip() only from within its check.
  const Clip* clip_ = nullptr;  // the declared clip being checked
  std::vector<std::string> faults_;
};

}  // namespace

std::vector<std::string> check(platform::ArtLibrary& library, const Definition& definition) {
  try {
    // The Checker keeps only references, and the temporary LevelArt lives until this whole
    // expression is done, so it must not be split from run() without a variable for the art.
    return Checker(definition, LevelArt(library, definition)).run();
  } catch (const platform::ArtError& error) {
    // Art that fails to load ends the check with this one line in place of a list.
    return {error.what()};
  }
}

std::vector<std::string> missingNames(const Definition& definition, const LevelArt& art) {
  return Checker(definition, art, Checker::Scope::Names).runOnNames();
}

}  // namespace level

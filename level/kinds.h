#pragma once

#include <variant>

#include "level/kinds/assembly_target.h"
#include "level/kinds/clue_panel.h"
#include "level/kinds/collect_counter.h"
#include "level/kinds/collectible.h"
#include "level/kinds/cover.h"
#include "level/kinds/decor.h"
#include "level/kinds/dismiss.h"
#include "level/kinds/drag_maze.h"
#include "level/kinds/drawer.h"
#include "level/kinds/hot_spot_hide.h"
#include "level/kinds/item_target.h"
#include "level/kinds/level_clock.h"
#include "level/kinds/level_exit.h"
#include "level/kinds/paged_promo.h"
#include "level/kinds/peek_drawer.h"
#include "level/kinds/pickup_holder.h"
#include "level/kinds/press_all.h"
#include "level/kinds/promo_carousel.h"
#include "level/kinds/promo_end_panel.h"
#include "level/kinds/promo_link.h"
#include "level/kinds/puzzle.h"
#include "level/kinds/reveal.h"
#include "level/kinds/scene_zoom.h"
#include "level/kinds/score_panel.h"
#include "level/kinds/shared_combo_lock.h"
#include "level/kinds/shared_sequence_lock.h"
#include "level/kinds/switch.h"

// The kinds of clip that a room is made of. Each is declared and built in its own file in kinds/ (see
// kind.h for what it must say), and registered by its name in the list below.
//
// Most are made of stages. The parts that a kind names ("mc", "hit1", "N1") are named children of its
// clip, with hit boxes, that are present on the resting frame. Links and pickups need no declaration,
// wherever they lie.
namespace level {

template <typename... Kinds>
using ClipKinds = std::variant<typename Registered<Kinds>::type...>;

using Kind = ClipKinds<ItemTarget, AssemblyTarget, Drawer, Reveal, Switch, LevelExit, Puzzle, Cover, Decor,
                       PromoLink, PromoEndPanel, HotSpotHide, PeekDrawer, CluePanel, PagedPromo, PickupHolder,
                       PressAll, SharedComboLock, Dismiss, Collectible, CollectCounter, PromoCarousel,
                       LevelClock, ScorePanel, SharedSequenceLock, DragMaze, SceneZoom>;

}  // namespace level

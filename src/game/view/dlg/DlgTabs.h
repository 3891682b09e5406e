#pragma once

#include <vector>

#include "game/view/dlg/BuyTab.h"
#include "game/view/dlg/Dlg.h"

namespace purr::game {

/// A large dialog with tabs on its top edge. A subclass adds its pages as children, then its tabs.
class DlgTabs : public Dlg {
 public:
  explicit DlgTabs(AssetManager& assetman);

  /// Always modal and animated, and as large as the stage allows.
  void showModal(bool fModal = true, bool fAnimate = true) override;

 protected:
  /// Adopts the tabs, turns the first on, and gives their row.
  Container& addTabs(std::vector<Ref<BuyTab>> rgtab);
  virtual void onTabSelect(BuyTab& tab);

  [[nodiscard]] AssetManager& assetman() const { return *_assetman; }
  [[nodiscard]] const std::vector<Ref<BuyTab>>& rgtab() const { return _rgtab; }
  [[nodiscard]] const Image& imageBg() const { return *_imageBg; }

 private:
  Ref<AssetManager> _assetman;
  Ref<Image> _imageBg;
  std::vector<Ref<BuyTab>> _rgtab;
};

}  // namespace purr::game

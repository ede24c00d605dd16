#pragma once

#include <map>
#include <vector>

#include "engine/animation/Tween.h"
#include "game/core/Enums.h"
#include "game/ui/screens/UIScreenBase.h"

namespace Engine {
class CanvasGroup;
class Image;
class RectTransform;
class Text;
}  // namespace Engine

namespace Game {

class ButtonPressDown;
class GameSpeedButton;
class GameSpeedController;
class UIControlUnit;

/// The screen over a battle: the run's money, crowns and stage, a row for each unlocked unit type, and the buttons for
/// a new type, the pause, the speed and the chest. It hears the bus only while it is visible.
class GamePlayScreen final : public UIScreenBase {
public:
    Image* ImgMoney() const { return _imgMoney; }
    Text* TxtMoney() const { return txtMoney; }
    Image* ImgCrown() const { return _imgCrown; }
    Text* TxtCrown() const { return _txtCrown; }

    /// Catches up with all that happened while it was hidden.
    void Show(bool hasAnim) override;
    /// Locks and hides every row, for a new run.
    void ResetUpgrade();
    void SetBaseValueUIUpgrade(EntityUnitType type, int orderUnlock);
    void UpdateUICountEntity(EntityUnitType type, int count);
    void UpdateUIMoney(bool hasEffect);
    void UnlockNewUnit(EntityUnitType type);
    void OnShowOfferButton(bool isShown);
    void UpdateTextUnloclPrice();
    /// In a player's very first stage, points the hand at a unit that can be bought.
    void UpdateTutorial();

    void OnClickbtnUnlockNewUnit();
    void OnOfferClick();
    void OnPauseButtonClick();

    // Set by the scene.
    /// Off between the end of a level and the start of the next.
    CanvasGroup* canvasGroup = nullptr;
    Image* _imgMoney = nullptr;
    Text* txtMoney = nullptr;
    Image* _imgCrown = nullptr;
    Text* _txtCrown = nullptr;
    Button* btnUnlockNewUnit = nullptr;
    SceneObject* _unlockNewUnitPanel = nullptr;
    Text* costUnlockNewUnitTxt = nullptr;
    ButtonPressDown* _unlockNewUnitButtonView = nullptr;
    /// One row for each type that a run can have.
    std::vector<Game::UIControlUnit*> UIControlUnit;
    Text* txtCountAlly = nullptr;
    Button* btnPause = nullptr;
    Text* _txtLevel = nullptr;
    Button* _btnOffer = nullptr;
    RectTransform* _offerButtonRect = nullptr;
    Image* _offerTimerRingImg = nullptr;
    RectTransform* _chestRect = nullptr;
    GameSpeedButton* _gameSpeedButton = nullptr;
    GameSpeedController* _gameSpeedController = nullptr;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnFirstFrame() override;
    void OnUpdate() override;
    void OnDisable() override;

    void OnMoneyChange(bool hasEffect);
    void UpdateUICrown();
    void AllyChangeCount(int count);
    void LockNewUnit(EntityUnitType type);
    void OnStartLevel(int level);

    /// Null for a type without a row. Unlike the map, it works before the screen has first been shown.
    Game::UIControlUnit* FindRow(EntityUnitType type) const;
    bool AreAllTypesUnlocked() const;
    void UpdateUnlockButton();

    std::map<EntityUnitType, Game::UIControlUnit*> _dicUIControlUnit;
    int _priceToUnlockNewUnit = 0;
    Tween _chestPulse;
    bool _HasPushedTutorialTrack = false;
};

}  // namespace Game

// The registry of modules. Every lifecycle call reaches the managers first and then the proxies, each in the order of
// registration.
#pragma once

#include <vector>

#include "framework/lifecycle/modules.h"

namespace orbwright {

class ModuleList {
public:
    virtual ~ModuleList() = default;

    void OnInit(LogicWeight weight);
    void OnReset(LogicWeight weight);
    void OnPause(bool paused);
    void OnFocus(bool focus);
    void OnDestroy();

protected:
    void Register(Module& module);
    virtual void BeforeInit(Module& /*module*/) {}

private:
    std::vector<Module*> registered;
    std::vector<Module*> initialised;
};

class ManagerLogic : public ModuleList {
public:
    void SetRoot(const Ref<Component>& main) { root = main; }
    // Registers the game's managers.
    void OnAwake();
    void RegisterManager(IManager* manager, LogicWeight weight);

    void OnUpdate() const;
    void OnLateUpdate() const;
    void OnFixedUpdate() const;

private:
    void BeforeInit(Module& module) override;

    Ref<Component> root;
    std::vector<IUpdate*> UpdateList;
    std::vector<ILateUpdate*> LatUpdateList;
    std::vector<IFixedUpdate*> FixUpdateList;
};

class ProxyLogic : public ModuleList {
public:
    // Registers the game's proxies.
    void OnAwake();
    void RegisterProxy(IProxy* proxy, LogicWeight weight);
};

class AppLogic : public Singleton_Plain<AppLogic>, public RoutineHost {
public:
    void SetRoot(const Ref<Component>& main);

    void OnAwake();
    void OnInit(LogicWeight weight);
    void OnReset(LogicWeight weight);
    void OnPause(bool paused);
    void OnFocus(bool focus);
    void OnQuit();
    void OnUpdate() const { managerLogic.OnUpdate(); }
    void OnLateUpdate() const { managerLogic.OnLateUpdate(); }
    void OnFixedUpdate() const { managerLogic.OnFixedUpdate(); }

    ManagerLogic managerLogic;
    ProxyLogic proxyLogic;
};

// Holds what a leaderboard would need. The game has none.
class RankDataManager : public Manager<RankDataManager> {
public:
    struct ScoreEntry {
        std::string player;
        int score = 0;
    };

    bool IsAuthenticate = false;
    ScoreEntry UserData;
    std::vector<ScoreEntry> RankTopTenUserList;
    std::vector<ScoreEntry> RankPlayerNearUserList;
};

// The kept object that carries the engine's frames, pause, focus and quit into the registry.
class GameMain : public Component {
public:
    // When this returns the modules are registered and initialised, and the profile is loaded.
    void Init();

protected:
    void OnCreate() override;
    void OnPause(bool paused) override { AppLogic::Instance().OnPause(paused); }
    void OnFocus(bool focused) override { AppLogic::Instance().OnFocus(focused); }
    void OnQuit() override { AppLogic::Instance().OnQuit(); }

private:
    static void GameStart();
    void OnUpdate() override { AppLogic::Instance().OnUpdate(); }
    void OnLateUpdate() override { AppLogic::Instance().OnLateUpdate(); }
    void OnFixedUpdate() override { AppLogic::Instance().OnFixedUpdate(); }
};

}  // namespace orbwright

/*
 * Carries the long-lived modules through waking, initialising, resetting, pausing and destruction.
 * GameMain::Init sets itself as the root, wakes the modules and starts the first round of
 * initialising. AppLogic passes each of these calls to the managers first and then to the proxies.
 * ModuleList remembers which modules are registered and which are initialised, and ManagerLogic
 * also sorts its modules into lists for the update calls.
 */
#include "framework/lifecycle/app_logic.h"

#include "features/pass_card/pass_card_system.h"
#include "framework/lifecycle/timer_manager.h"
#include "framework/profile/player_model.h"
#include "framework/profile/temp_data_manager.h"
#include "framework/rewards/award_system.h"

namespace orbwright {
namespace {

// An entry that is added during the walk waits for the next one.
template <class T, class Call>
void ForEach(const std::vector<T*>& list, Call call) {
    // The count is taken up front so that additions wait, and the second test stops the walk if
    // the list shrinks meanwhile. Indexes are used because an addition may reallocate the vector
    // and invalidate iterators.
    for (std::size_t i = 0, count = list.size(); i < count && i < list.size(); ++i) std::invoke(call, *list[i]);
}

template <class T>
void AddIfItIs(Module& module, std::vector<T*>& list) {
    if (auto* ticked = dynamic_cast<T*>(&module)) list.push_back(ticked);
}

}  // namespace

void ModuleList::Register(Module& module) {
    // Waking happens inside registration, so whatever OnAwake needs must be set on the module
    // beforehand. The list holds plain pointers and does not own the modules.
    module.OnAwake();
    registered.push_back(&module);
}

void ModuleList::OnInit(LogicWeight weight) {
    ForEach(registered, [&](Module& module) {
        // Modules heavier than the given weight wait for a later call, and those already done are
        // skipped. So this can be called again with a higher weight without initialising a module
        // twice.
        if (module.logicWeight > weight || std::ranges::find(initialised, &module) != initialised.end()) return;
        BeforeInit(module);
        module.OnInit();
        initialised.push_back(&module);
    });
}

void ModuleList::OnReset(LogicWeight weight) {
    // Modules that are not initialised yet get no reset, pause or focus calls.
    ForEach(initialised, [weight](Module& module) {
        if (module.logicWeight <= weight) module.OnReset();
    });
}

void ModuleList::OnPause(bool paused) {
    ForEach(initialised, [paused](Module& module) { module.OnPause(paused); });
}

void ModuleList::OnFocus(bool focus) {
    ForEach(initialised, [focus](Module& module) { module.OnFocus(focus); });
}

void ModuleList::OnDestroy() {
    // Goes through the registered modules, so one that was woken but never initialised is
    // destroyed as well.
    ForEach(registered, &Module::OnDestroy);
    registered.clear();
    initialised.clear();
}

void ManagerLogic::OnAwake() {
    RegisterManager(&TimerManager::Instance(), LogicWeight::SYSTEM);
    RegisterManager(&RankDataManager::Instance(), LogicWeight::GAME);
    RegisterManager(&TempDataManager::Instance(), LogicWeight::GAME);
}

void ManagerLogic::RegisterManager(IManager* manager, LogicWeight weight) {
    if (manager == nullptr) return;
    // Root and weight go in before Register, which wakes the manager at once.
    manager->SetRoot(root, weight);
    Register(*manager);
}

// Joins the module to each update list whose interface it implements. As this happens at
// initialising, a module that is merely registered gets no updates.
void ManagerLogic::BeforeInit(Module& module) {
    AddIfItIs(module, UpdateList);
    AddIfItIs(module, LatUpdateList);
    AddIfItIs(module, FixUpdateList);
}

void ManagerLogic::OnUpdate() const { ForEach(UpdateList, &IUpdate::OnUpdate); }
void ManagerLogic::OnLateUpdate() const { ForEach(LatUpdateList, &ILateUpdate::OnLateUpdate); }
void ManagerLogic::OnFixedUpdate() const { ForEach(FixUpdateList, &IFixedUpdate::OnFixedUpdate); }

void ProxyLogic::OnAwake() {
    RegisterProxy(&PassCardSystem::Instance(), LogicWeight::GAME);
    RegisterProxy(&AwardSystem::Instance(), LogicWeight::GAME);
}

void ProxyLogic::RegisterProxy(IProxy* proxy, LogicWeight weight) {
    if (proxy == nullptr) return;
    proxy->SetlogicWeight(weight);
    Register(*proxy);
}

void AppLogic::SetRoot(const Ref<Component>& main) {
    root = main;
    managerLogic.SetRoot(main);
}

void AppLogic::OnAwake() {
    managerLogic.OnAwake();
    proxyLogic.OnAwake();
}

void AppLogic::OnInit(LogicWeight weight) {
    managerLogic.OnInit(weight);
    proxyLogic.OnInit(weight);
}

void AppLogic::OnReset(LogicWeight weight) {
    managerLogic.OnReset(weight);
    proxyLogic.OnReset(weight);
}

void AppLogic::OnPause(bool paused) {
    managerLogic.OnPause(paused);
    proxyLogic.OnPause(paused);
}

void AppLogic::OnFocus(bool focus) {
    managerLogic.OnFocus(focus);
    proxyLogic.OnFocus(focus);
}

void AppLogic::OnQuit() {
    managerLogic.OnDestroy();
    proxyLogic.OnDestroy();
}

void GameMain::OnCreate() {
    if (FindTagged("GameMain").size() > 1) Self().Destroy();
    Self().KeepAcrossScenes();
}

void GameMain::Init() {
    AppLogic& logic = AppLogic::Instance();
    // The root must be set before OnAwake, because the managers receive it while they are being
    // registered there.
    logic.SetRoot(this);
    logic.OnAwake();
    GameStart();
}

void GameMain::GameStart() {
    // Initialises modules whose weight is not above SYSTEM, and does so before the player's data;
    // heavier ones need a further OnInit call.
    AppLogic::Instance().OnInit(LogicWeight::SYSTEM);
    Player().OnInit();
}

}  // namespace orbwright

// Experiments for a developer to drop into a scene. They only log or draw, and no shipped scene has one.
#pragma once

#include "engine/scene/field_types.h"

namespace orbwright {

// Checks that a double survives the store.
class TestDouble : public Component {
protected:
    void OnCreate() override;
};

// Logs the angle between two objects as seen from the origin.
class DotAndCross : public Component {
public:
    void Bind(Fields& fields) override;

    static void TestDot(Vec3 first, Vec3 second);
    static void TestCross(Vec3 first, Vec3 second);
    static Vec3 GetNearPoint(Vec3 target) { return target; }

private:
    void OnUpdate() override;

    Ref<Object> a;
    Ref<Object> b;
};

// Two counting puzzles.
class test : public Component {
public:
    void Bind(Fields& fields) override;

    // The ways to climb a stair in steps of one or two: by walking them all, and by adding up.
    static int CaculateCount1(int steps);
    static int CaculateCount(int steps);
    // The fewest drops that are sure to find the floor from which an egg breaks.
    static int DPCaculate(int floors, int eggs);

private:
    void OnUpdate() override;

    bool runFun = false;
    int floor = 0;
    int egg = 0;
};

// A line whose width and taper can be tried out.
class TestSacle : public Component {
public:
    void Bind(Fields& fields) override;

protected:
    void OnStart() override;

private:
    void OnUpdate() override;

    float width = 1;
    bool useCurve = true;
    Ref<Line> lr;
    Ref<Image> slider;
    Ref<Toggle> toggle;
};

// Fills a large roof-shaped field with copies of a bubble.
class TestAIMap : public Component {
public:
    void Bind(Fields& fields) override;

protected:
    void OnStart() override;

private:
    TemplateName bubble;
};

}  // namespace orbwright

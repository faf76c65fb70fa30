#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/VeltoSprite/TSprite.hpp"
#include "engine/VeltoSprite/TVeltoSprite.hpp"

// A sprite that writes what happens to it into a shared log: "move a", "a>b 2,1" (a's OnCollision
// with b at hit point 2, 1), "free a".
struct TProbe : TSprite {
    std::vector<std::string>& Log;
    std::function<void(TProbe&)> OnMove;

    TProbe(TVeltoSprite& engine, std::vector<std::string>& log, const std::string& name, int z = 0)
        : TSprite(engine), Log(log) {
        SetName(name);
        SetZ(z);
    }
    ~TProbe() override { Log.push_back("free " + Name()); }
    void Move(float) override {
        Log.push_back("move " + Name());
        if (OnMove)
            OnMove(*this);
    }
    void OnCollision(TSprite& other, int hitX, int hitY) override {
        Log.push_back(Name() + ">" + other.Name() + " " + std::to_string(hitX) + "," + std::to_string(hitY));
    }
};

// The names of the engine's sprites in list order, joined.
inline std::string Order(const TVeltoSprite& engine) {
    std::string s;
    for (int i = 0; i < engine.Count(); ++i)
        s += engine.Items(i)->Name();
    return s;
}

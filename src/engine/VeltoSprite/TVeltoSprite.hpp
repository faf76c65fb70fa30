#pragma once

#include <vector>

#include "engine/Core/TComponent.hpp"
#include "engine/VeltoSprite/TSprite.hpp"

// The sprite engine: every sprite of the game in one list in ascending Z (drawn in that order), the
// sprites killed since the last clean-up, and the per-frame passes. Owns its sprites: FreeDead
// deletes the killed ones, destruction deletes the rest (from the end of the list backwards).
class TVeltoSprite : public TComponent {
public:
    explicit TVeltoSprite(TComponent* owner) : TComponent(owner) {}
    ~TVeltoSprite() override;

    // Calls every sprite's Move; sprites that Move creates are visited when they land behind the
    // current position. A Move may kill sprites but must not delete them.
    void MoveAll(float delta);
    // Tests every pair of collidable sprites once, the one earlier in Z order calling Collide.
    void CollideAll();
    // Draws the sprites in list order.
    void DrawAll();
    // Deletes the killed sprites, the last killed first.
    void FreeDead();

    // The sprite at a position in Z order; nullptr outside 0 .. Count - 1.
    TSprite* Items(int index) const;
    int Count() const { return static_cast<int>(m_spriteList.size()); }

    // Inserts by binary search in front of every sprite with the same Z.
    void AddSprite(TSprite* sprite);
    void RemoveSprite(TSprite* sprite);

    // The visible area used for culling; all 0 draws everything.
    int DrawAreaX1 = 0, DrawAreaY1 = 0, DrawAreaX2 = 0, DrawAreaY2 = 0;

    // Camera offset subtracted from positions of sprites that are not ScreenFixed.
    float WorldX = 0, WorldY = 0;

    // Ascending Z; among equal Z the newest first.
    const std::vector<TSprite*>& SpriteList() const { return m_spriteList; }
    // In order of killing.
    const std::vector<TSprite*>& DeadList() const { return m_deadList; }

private:
    friend class TSprite;

    std::vector<TSprite*> m_spriteList;
    std::vector<TSprite*> m_deadList;
};

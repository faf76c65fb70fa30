#pragma once

#include <cstdint>
#include <string>

class TImageListItem;
class TVeltoSprite;

// A collision box or source rectangle in pixels; Right and Bottom lie just outside.
struct TSpriteRect {
    int Left = 0;
    int Top = 0;
    int Right = 0;
    int Bottom = 0;
};

// The base of every game object: position, picture tile, drawing state and collision flags. A sprite
// belongs to the engine it was created with, which keeps it in Z order and deletes it: create sprites
// with new, end them with Kill (the engine frees them at its next FreeDead) or delete them directly.
// Game classes override Move (per frame) and OnCollision (contact).
//
// Values that have a setter are read through a getter and written only through the setter, which
// keeps the derived values (corners, box, middle, tile offsets, corner colours, Z order) in step.
class TSprite {
public:
    // Builds the sprite with its initial values and inserts it into engine's list by Z.
    explicit TSprite(TVeltoSprite& engine);
    // Takes the sprite off the engine's sprite list and dead list.
    virtual ~TSprite();
    TSprite(const TSprite&) = delete;
    TSprite& operator=(const TSprite&) = delete;

    // --- Virtual operations, in their fixed order.
    // The source rectangle of the current tile. Needs an image; clamps Frame into 0 .. tiles - 1.
    virtual void GetFrameRect(TSpriteRect& rect);
    virtual void SetName(const std::string& value) { m_name = value; }
    // Each colour setter stores its component and rebuilds all four corner colours.
    virtual void SetRed(int value);
    virtual void SetGreen(int value);
    virtual void SetBlue(int value);
    virtual void SetAlpha(int value);
    // Stores the tile number and its pixel offsets; a number above the tile count becomes the count.
    virtual void SetFrame(int value);
    virtual void SetX(float value);
    virtual void SetY(float value);
    // Stores Z and moves the sprite in front of the sprites with the same Z.
    virtual void SetZ(int value);
    // Binds a picture (must not be nullptr) and takes its tile size as Width and Height.
    virtual void SetImage(TImageListItem* item);
    virtual void SetWidth(int value);
    virtual void SetHeight(int value);
    // Copies the drawing state of source (which must have an image); Engine and Dead stay.
    virtual void Assign(const TSprite& source);
    // Tests this sprite against other and reports a contact to both (this one first).
    virtual void Collide(TSprite& other);
    // Marks the sprite dead once and queues it for the engine's next FreeDead.
    virtual void Kill();
    // hitX, hitY: the first solid overlapping pixel relative to this sprite's box, (0, 0) for boxes.
    virtual void OnCollision(TSprite& /*other*/, int /*hitX*/, int /*hitY*/) {}
    virtual void Move(float /*delta*/) {}
    // Draws the current tile through the image's DrawColors.
    virtual void Draw();

    // --- Values with setters.
    TVeltoSprite& Engine() const { return m_engine; }
    const std::string& Name() const { return m_name; }
    float X() const { return m_x; }
    float Y() const { return m_y; }
    int Frame() const { return m_frame; }
    int FrameLeft() const { return m_frameLeft; }
    int FrameTop() const { return m_frameTop; }
    int Z() const { return m_z; }
    int Red() const { return m_red; }
    int Green() const { return m_green; }
    int Blue() const { return m_blue; }
    int Alpha() const { return m_alpha; }
    TImageListItem* Image() const { return m_image; }
    int Width() const { return m_width; }
    int Height() const { return m_height; }
    const TSpriteRect& Bounds() const { return m_bounds; }
    bool Dead() const { return m_dead; }

    // --- Plain values: corners and middle (kept by SetX/SetY), drawing and collision state.
    float X2 = 10, Y2 = 0;
    float X3 = 10, Y3 = 10;
    float X4 = 0, Y4 = 10;
    bool Visible = true;
    // Drawn without subtracting the engine's camera offset.
    bool ScreenFixed = false;
    float MidX = 0, MidY = 0;
    // Screen blend mode handed to the draw call (-1 keeps the current mode).
    int DrawMode = 0;
    bool Mirror = false;
    bool Flip = false;
    // Centre of rotation and scaling as a fraction of the tile size.
    float RotationCenterX = 0, RotationCenterY = 0;
    // 0xAARRGGBB of the top-left, top-right, bottom-right and bottom-left corners.
    uint32_t Color1 = 0xFFFFFFFF, Color2 = 0xFFFFFFFF, Color3 = 0xFFFFFFFF, Color4 = 0xFFFFFFFF;
    bool Collidable = false;
    // A box overlap counts only where both pictures have solid pixels.
    bool PixelCheck = false;
    // A pair with this sprite never collides on boxes alone.
    bool PixelOnly = false;
    // Degrees, clockwise on screen.
    float Angle = 0;
    float ScaleX = 1, ScaleY = 1;
    // Added to the position when drawing only.
    float DrawOffsetX = 0, DrawOffsetY = 0;

private:
    friend class TVeltoSprite;

    struct TTileGrid {
        int Columns = 0;
        int Count = 0;
    };
    TTileGrid Grid() const;
    void RebuildColors();
    [[nodiscard]] bool PixelTest(TSprite& b, const TSpriteRect& r, int& hitXA, int& hitYA, int& hitXB,
                                 int& hitYB);

    TVeltoSprite& m_engine;
    std::string m_name;
    float m_x = 0, m_y = 0;
    int m_frameLeft = 0, m_frameTop = 0;
    int m_frame = 0;
    int m_z = 0;
    int m_red = 255, m_green = 255, m_blue = 255, m_alpha = 255;
    TImageListItem* m_image = nullptr;
    int m_width = 10, m_height = 10;
    TSpriteRect m_bounds;
    bool m_dead = false;
};

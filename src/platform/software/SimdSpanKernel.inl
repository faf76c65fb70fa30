// The span loop for several pixels per step, written once over a set of vector operations V. Only the
// per-instruction-set files include it, inside their anonymous namespace, after their intrinsics: each
// of them then has a copy of its own compiled for its instruction set.
//
// Channels are widened to 16-bit lanes (B, G, R, A per pixel), where every product of two channels
// and every rounding step below fits: t = x f <= 65025, t + t / 256 + 128 <= 65407.

// x * f / 255 rounded to nearest, the texture x diffuse product: (t + t / 256) / 256 with
// t = x f + 128, which is exactly the high half of t x 257.
template <class V>
typename V::Reg Mul255(typename V::Reg x, typename V::Reg f) {
    return V::MulHigh16(V::Add16(V::Mul16(x, f), V::Set16(128)), V::Set16(257));
}

// x * f / 255 by the 8-bit shortcut, a blend's product.
template <class V>
typename V::Reg BlendMul(typename V::Reg x, typename V::Reg f) {
    const typename V::Reg t = V::Mul16(x, f);
    return V::Shr16(V::Add16(V::Add16(t, V::Shr16(t)), V::Set16(128)));
}

// The blend of widened source pixels (the low and high halves of a register's pixels) with packed
// destination pixels.
template <class V, TSimdBlend Blend>
typename V::Reg BlendWide(typename V::Reg srcLo, typename V::Reg srcHi, typename V::Reg dst) {
    if constexpr (Blend == TSimdBlend::Replace) {
        return V::Pack16(srcLo, srcHi);
    } else if constexpr (Blend == TSimdBlend::Add) {
        return V::AddSaturated8(V::Pack16(srcLo, srcHi), dst);
    } else {
        const typename V::Reg alphaLo = V::Alpha16(srcLo), alphaHi = V::Alpha16(srcHi);
        const typename V::Reg scaledLo = BlendMul<V>(srcLo, alphaLo), scaledHi = BlendMul<V>(srcHi, alphaHi);
        if constexpr (Blend == TSimdBlend::AlphaAdd) {
            return V::AddSaturated8(V::Pack16(scaledLo, scaledHi), dst);
        } else {
            // The two products of a channel never sum above 255.
            const typename V::Reg full = V::Set16(255);
            const typename V::Reg keptLo = BlendMul<V>(V::Low16(dst), V::Sub16(full, alphaLo));
            const typename V::Reg keptHi = BlendMul<V>(V::High16(dst), V::Sub16(full, alphaHi));
            return V::Pack16(V::Add16(scaledLo, keptLo), V::Add16(scaledHi, keptHi));
        }
    }
}

// The largest texel alpha that the diffuse alpha a turns into 0: x a / 255 rounds to 0 while
// x a <= 127.
inline uint32_t ClearedAlpha(uint32_t a) {
    return a == 0 ? 255 : 127 / a;
}

// The source of pixels at .. at + N - 1 of a span; the walker gives them in order.
template <class V, TTexelWalk Walk>
typename V::Reg SourceAt(const TSimdSpan& s, int at, typename V::Walker& walker, typename V::Reg color) {
    constexpr int N = V::kPixels;
    if constexpr (Walk == TTexelWalk::Solid) {
        return color;
    } else if constexpr (Walk == TTexelWalk::Forward) {
        return V::Load(s.Texels + s.First + at);
    } else if constexpr (Walk == TTexelWalk::Backward) {
        return V::Reverse(V::Load(s.Texels + s.First - at - (N - 1)));
    } else {
        return walker.Next(s.Texels);
    }
}

template <class V, TSimdBlend Blend, bool Modulate, TTexelWalk Walk>
int ShadeSpanWith(const TSimdSpan& s) {
    constexpr int N = V::kPixels;
    if (s.Count < N)
        return 0;
    constexpr bool kModulate = Modulate && Walk != TTexelWalk::Solid;
    const typename V::Reg factors = V::ChannelFactors(s.Color);
    const typename V::Reg color = V::Splat(s.Color);
    const typename V::Reg cleared = V::Splat(kModulate ? ClearedAlpha(s.Color >> 24) : 0);
    // The new words of a step from its source and its destination's words; false where the
    // destination stays as it is. Steps of texels that leave it so (transparent ones, or 0 for Add)
    // are common across the empty parts of pictures: they skip the blend and the store.
    auto shade = [&](typename V::Reg src, const uint32_t* out, typename V::Reg& words) {
        if constexpr (Walk != TTexelWalk::Solid && (Blend == TSimdBlend::Alpha || Blend == TSimdBlend::AlphaAdd)) {
            if (V::AlphaAtMost(src, cleared))
                return false;
        } else if constexpr (Walk != TTexelWalk::Solid && Blend == TSimdBlend::Add) {
            if (V::Zero(src))
                return false;
        }
        if constexpr (Blend == TSimdBlend::Replace && !kModulate) {
            words = src;
        } else if constexpr (Blend == TSimdBlend::Add && !kModulate) {
            words = V::AddSaturated8(src, V::Load(out));
        } else {
            typename V::Reg lo = V::Low16(src), hi = V::High16(src);
            if constexpr (kModulate) {
                lo = Mul255<V>(lo, factors);
                hi = Mul255<V>(hi, factors);
            }
            words = BlendWide<V, Blend>(lo, hi, Blend == TSimdBlend::Replace ? src : V::Load(out));
        }
        return true;
    };
    // A span that does not end on a whole step ends with a step over its last N pixels, which
    // overlaps the step before. It is shaded first, from the destination as it was, and stored last:
    // the pixels of the overlap then get the same words from both steps, each blended once.
    const int whole = s.Count / N * N, lastStep = s.Count - N;
    typename V::Reg lastWords;
    bool lastStored = false;
    if (whole != s.Count) {
        TSimdSpan last = s;
        last.U += s.DU * lastStep;
        last.V += s.DV * lastStep;
        typename V::Walker lastWalker(last);
        lastStored = shade(SourceAt<V, Walk>(s, lastStep, lastWalker, color), s.Out + lastStep, lastWords);
    }
    typename V::Walker walker(s);
    for (int i = 0; i < whole; i += N) {
        typename V::Reg words;
        if (shade(SourceAt<V, Walk>(s, i, walker, color), s.Out + i, words))
            V::Store(s.Out + i, words);
    }
    if (lastStored)
        V::Store(s.Out + lastStep, lastWords);
    return s.Count;
}

template <class V, TSimdBlend Blend, bool Modulate>
int ShadeSpanByWalk(const TSimdSpan& s) {
    switch (s.Walk) {
        case TTexelWalk::Solid:
            return ShadeSpanWith<V, Blend, false, TTexelWalk::Solid>(s);
        case TTexelWalk::Forward:
            return ShadeSpanWith<V, Blend, Modulate, TTexelWalk::Forward>(s);
        case TTexelWalk::Backward:
            return ShadeSpanWith<V, Blend, Modulate, TTexelWalk::Backward>(s);
        case TTexelWalk::Scattered:
            return ShadeSpanWith<V, Blend, Modulate, TTexelWalk::Scattered>(s);
    }
    return 0;
}

template <class V, TSimdBlend Blend>
int ShadeSpanByColor(const TSimdSpan& s) {
    return s.Modulate ? ShadeSpanByWalk<V, Blend, true>(s) : ShadeSpanByWalk<V, Blend, false>(s);
}

template <class V>
int ShadeSpanAs(const TSimdSpan& s) {
    switch (s.Blend) {
        case TSimdBlend::Replace:
            return ShadeSpanByColor<V, TSimdBlend::Replace>(s);
        case TSimdBlend::Alpha:
            return ShadeSpanByColor<V, TSimdBlend::Alpha>(s);
        case TSimdBlend::Add:
            return ShadeSpanByColor<V, TSimdBlend::Add>(s);
        case TSimdBlend::AlphaAdd:
            return ShadeSpanByColor<V, TSimdBlend::AlphaAdd>(s);
    }
    return 0;
}

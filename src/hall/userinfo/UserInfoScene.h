#pragma once

#include "hall/feature/FeatureScene.h"
#include "wire/Json.h"

namespace gamehall {

class CircleImage;
struct FocusParam;

/// The user's avatar, nickname, gender and coins. The avatar is chosen from a row of heads, the nickname
/// typed or drawn at random; Save sends the changes to the server.
class UserInfoScene : public FeatureScene {
public:
    static constexpr double kHeadRadius = 60;

    /// The data that callers pass is of no use here.
    explicit UserInfoScene(const auto&...)
        : UserInfoScene(0)
    {
    }

    void run() override;
    KeyAnswer onKeyDown(int key, int action) override;

    /// The fields that differ from the user's, as the server expects them; empty when nothing changed.
    Json changes() const;

private:
    explicit UserInfoScene(int);

    void bindControls();
    void onControlEvent(const FocusParam& param);
    void onEnter(int entry);
    void showFields();
    void showHeads();
    void pickHead(int step);
    void save();
    void onSaved(const Json& reply);

    std::string m_nick;
    int m_sex = 0;
    int m_icon = 0;
    /// While the row of heads is open, the place of the head that is picked.
    std::optional<size_t> m_picking;
    Ref<CircleImage> m_head;
};

} // namespace gamehall

#pragma once

#include "VeskEngine/core/Anim.h"
#include "VeskEngine/core/DrawingBase.h"
#include "VeskEngine/core/ImageSource.h"
#include "VeskEngine/core/ResText.h"

// The hall has a Toast of its own.
namespace gamehall::ui {

/// The engine's short message: one view at a time in the middle of the screen, gone after a display time.
class Toast : public Object {
public:
    using ViewFactory = Callback<DrawingBase*(const std::string& content)>;

    static Toast& getInstance();
    /// Takes the toast off the screen too.
    static void releaseInstance();

    /// An absent font or colour is the class default.
    void showText(std::string text, TextOptions options = {});
    void showTextView(std::string text, const TextOptions& options);
    void registerView(const std::string& viewType, ViewFactory makeView);
    /// An unknown type only hides what is shown.
    void showView(const std::string& viewType, const std::string& content = {});
    void hidden();
    DrawingBase* getView() const { return m_view; }

    static void setDefaultDisplayTime(std::optional<double> milliseconds = {});
    static void setDefaultFontNameAndSize(
        std::optional<std::string> fontName, std::optional<double> fontSize);
    static void setDefaultColor(std::optional<Color> color);
    /// An empty name changes nothing.
    static void setDefaultImage(const ImageSource& file);

protected:
    void dtor() override;

private:
    void showOnBackground(DrawingBase& content);
    void show(DrawingBase* view);

    std::map<std::string, ViewFactory> m_typeMap;
    Ref<DrawingBase> m_view;
    std::optional<AnimDouble> m_timer;
};

} // namespace gamehall::ui

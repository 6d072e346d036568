// Fields whose text the player enters in the input-method editor.
#pragma once

#include "VeskEngine/ui/TextView.h"

namespace gamehall {

struct EditDefaults;

/// What the two kinds of field have in common: the hint that stands in for an empty text, the tap that opens
/// the editor, and taking over what was entered.
class EditField {
public:
    /// Shown at once when the field has no text of its own. An absent colour is the class default.
    void setHintText(std::string text, std::optional<Color> color = {});
    /// Called with getText() after the player has accepted a text.
    void setOnTextChange(Callback<void(const std::string&)> callback)
    {
        m_onTextChange = std::move(callback);
    }
    /// Called when the editor of this field closes, whether the text was accepted or not.
    void setOnEditorClose(Callback<void()> callback) { m_onEditorClose = std::move(callback); }

    /// In characters; absent for no limit.
    void setMaxLength(std::optional<int> length) { m_maxLength = length; }
    /// How far a tap may move. Without an argument, the class default.
    void setMaxClickOffset(std::optional<double> offset = {});
    void setInputMode(EditBoxInputMode mode) { m_inputMode = mode; }
    void setInputFlag(EditBoxInputFlag flag) { m_inputFlag = flag; }
    void setInputReturnType(KeyboardReturnType type) { m_inputReturnType = type; }

    /// Whether the editor is open, for any field.
    static bool getInputState();

    virtual std::string getText() const = 0;

protected:
    EditField(const EditDefaults& defaults, const TextOptions& options, EditBoxInputMode mode);
    ~EditField() = default;

    /// Renders a text through the widget's base class.
    virtual void showText(std::string text, const TextOptions& changes) = 0;
    virtual const std::string& shownText() const = 0;

    void showTextOrHint(std::string text, TextOptions changes);
    bool showsHint() const { return shownText() == m_hintText; }
    /// Follows the touches, and says when one has completed a tap.
    bool endsTap(const TouchEvent& touch);
    /// The editor closes through `closeEntry`, the entry point of the widget's kind. False when the widget
    /// has ended.
    bool openEditor(
        const Object& field, std::string defaultText, void (*closeEntry)(const std::string&, int));
    static void closeEditor();
    /// Takes what the player accepted, or with nothing only tells of the close.
    void closedEditor(const std::optional<std::string>& accepted);

private:
    const EditDefaults& m_defaults;
    Color m_textColor;
    std::string m_hintText;
    Color m_hintColor;
    double m_maxClickOffset = 0;
    std::optional<Point> m_tapStart;
    std::optional<int> m_maxLength;
    EditBoxInputMode m_inputMode;
    EditBoxInputFlag m_inputFlag = kEditBoxInputFlagInitialCapsSentence;
    KeyboardReturnType m_inputReturnType = kKeyboardReturnTypeDone;
    Callback<void(const std::string&)> m_onTextChange;
    Callback<void()> m_onEditorClose;
};

/// A field of one line. Its click callback runs on a tap, just before the editor opens. A text too long for
/// the box that holds the field is cut at that box's edge, as far in as the field stands from its left edge.
class EditText : public Text, public EditField {
public:
    explicit EditText(std::string text = {}, const TextOptions& options = {});

    /// An empty text shows the hint. A colour in `changes` becomes that of entered text.
    void setText(std::string text, const TextOptions& changes = {}) override;
    /// " " while the hint shows.
    std::string getText() const override;

    /// Whether a tap opens the editor with the present text rather than empty.
    void setDefaultTextFlag(bool flag) { m_inputDefaultTextFlag = flag; }
    /// Opens the editor with the present text, for screens that are worked with the remote. It does so even
    /// while the field is disabled.
    void openImeEdit();

    static void setDefaultHintText(std::optional<std::string> text = {}, std::optional<Color> color = {});
    static void setDefaultMaxClickOffset(std::optional<double> offset = {});

protected:
    void onClick(const TouchEvent& touch) override;
    void dtor() override;
    void revisePos() override;

private:
    void showText(std::string text, const TextOptions& changes) override
    {
        Text::setText(std::move(text), changes);
    }
    const std::string& shownText() const override { return getRes().getText(); }

    bool m_inputDefaultTextFlag = false;

    friend void event_ime_close_global(const std::string& newText, int flag);
};

/// A field of several lines that scrolls.
class EditTextView : public TextView, public EditField {
public:
    explicit EditTextView(std::string text = {}, const TextOptions& options = {});

    /// An empty text shows the hint. A colour in `changes` becomes that of entered text.
    void setText(std::string text, const TextOptions& changes = {}) override;
    /// Empty while the hint shows.
    std::string getText() const override;

    void setEnable(bool enable) { m_enable = enable; }
    void onEventTouch(const TouchEvent& touch) override;

    static void setDefaultHintText(std::optional<std::string> text = {}, std::optional<Color> color = {});
    static void setDefaultMaxClickOffset(std::optional<double> offset = {});

protected:
    void dtor() override;

private:
    void showText(std::string text, const TextOptions& changes) override
    {
        TextView::setText(std::move(text), changes);
    }
    const std::string& shownText() const override { return getRes().getText(); }

    bool m_enable = true;

    friend void event_ime_close_global_view(const std::string& newText, int flag);
};

/// The input-method editor's close entry points, one for each kind of field: the final text, and 1 when the
/// player accepted it. The field of that kind that opened the editor last takes the text.
void event_ime_close_global(const std::string& newText, int flag);
void event_ime_close_global_view(const std::string& newText, int flag);

} // namespace gamehall

/*
 * Adds an information icon and a hover bubble to a check box or radio button. Tool-tip text and a
 * loaded icon together decide whether space is reserved and the icon painted; the bubble is driven
 * by enter and leave events alone. The icon is loaded when text is set, or at the first show if it
 * is still missing then.
 */
#include "QtVela_TooltipButton.h"

#include <QCursor>
#include <QEvent>
#include <QStyleOptionButton>

#include "QtVela_TooltipIcon.h"

namespace QtVela {

// A static member of a template exists once per instantiation, so check boxes and radio buttons
// each have to be given their own path.
template <class Button, QStyle::SubElement Contents>
QString TooltipButton<Button, Contents>::m_iconResource = "qrc:/gfx/tooltiplabel_info_light.png";


template <class Button, QStyle::SubElement Contents>
TooltipButton<Button, Contents>::TooltipButton(QWidget * parent) :
	Button(parent)
{
}


template <class Button, QStyle::SubElement Contents>
TooltipButton<Button, Contents>::TooltipButton(const QString & text, QWidget * parent) :
	Button(text, parent),
	m_text(text)
{
}


template <class Button, QStyle::SubElement Contents>
void TooltipButton<Button, Contents>::setText(const QString & text) {
	m_text = text;
	Button::setText(text);
	// The this-> is required: the base class depends on the template parameter, so its members are
	// not found by plain name.
	this->update();
}


template <class Button, QStyle::SubElement Contents>
void TooltipButton<Button, Contents>::setTooltipText(const QString & text) {
	// The text and icon come first because the size hint, queried again after updateGeometry(),
	// depends on both. Clearing the text keeps the pixmap but brings the reserved width back to 0.
	m_tooltip.setContent(text);
	if (!m_tooltip.content().isEmpty() && m_iconPixmap.isNull())
		refreshIconPixmap();
	this->updateGeometry();
	this->update();
}


// An icon that could not be loaded reserves no space, which matches the early return in
// paintEvent().
template <class Button, QStyle::SubElement Contents>
int TooltipButton<Button, Contents>::iconAreaWidth() const {
	return !m_tooltip.content().isEmpty() && !m_iconPixmap.isNull() ? TooltipIcon::ICON_AREA_WIDTH : 0;
}


template <class Button, QStyle::SubElement Contents>
void TooltipButton<Button, Contents>::refreshIconPixmap() {
	m_iconPixmap = TooltipIcon::render(m_iconResource, 16, this->devicePixelRatio());
}


template <class Button, QStyle::SubElement Contents>
void TooltipButton<Button, Contents>::setIconResource(const QString & path) {
	m_iconResource = path;
}


template <class Button, QStyle::SubElement Contents>
QString TooltipButton<Button, Contents>::iconResource() {
	return m_iconResource;
}


template <class Button, QStyle::SubElement Contents>
QSize TooltipButton<Button, Contents>::sizeHint() const {
	// Only the width grows: a base hint of 80 x 20 becomes 102 x 20 with the icon.
	return Button::sizeHint() + QSize(iconAreaWidth(), 0);
}


template <class Button, QStyle::SubElement Contents>
QSize TooltipButton<Button, Contents>::minimumSizeHint() const {
	// QCheckBox and QRadioButton answer with the virtual sizeHint(), which holds the icon area
	// already: adding it here once more would reserve it twice
	return Button::minimumSizeHint();
}


// The events are only observed here and still reach the button, which needs them for its own hover
// drawing.
template <class Button, QStyle::SubElement Contents>
bool TooltipButton<Button, Contents>::event(QEvent * event) {
	if (event->type() == QEvent::Enter)
		m_tooltip.scheduleShow(this, QCursor::pos(), 50);
	else if (event->type() == QEvent::Leave)
		m_tooltip.hide();
	return Button::event(event);
}


template <class Button, QStyle::SubElement Contents>
void TooltipButton<Button, Contents>::paintEvent(QPaintEvent * event) {
	// The button paints first, so that the icon lies on top of it.
	Button::paintEvent(event);
	if (m_tooltip.content().isEmpty() || m_iconPixmap.isNull())
		return;
	QStyleOptionButton option;
	this->initStyleOption(&option);
	TooltipIcon::paintAfterText(this, Contents, option, m_iconPixmap);
}


template <class Button, QStyle::SubElement Contents>
void TooltipButton<Button, Contents>::showEvent(QShowEvent * event) {
	// Runs for the first show only. If loading failed in setTooltipText(), this is a second
	// attempt, which uses the path set by then.
	if (!m_shownOnce) {
		m_shownOnce = true;
		if (m_text.isEmpty())
			m_text = Button::text();
		if (!m_tooltip.content().isEmpty() && m_iconPixmap.isNull())
			refreshIconPixmap();
	}
	Button::showEvent(event);
}


// The template bodies are visible only in this source file, so these two lines, placed after all
// definitions, generate the code that the header's extern declarations refer to. Another button
// type needs its own line here.
template class TooltipButton<QCheckBox, QStyle::SE_CheckBoxContents>;
template class TooltipButton<QRadioButton, QStyle::SE_RadioButtonContents>;

} // namespace QtVela

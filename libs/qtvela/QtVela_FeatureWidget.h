#ifndef QtVela_FeatureWidgetH
#define QtVela_FeatureWidgetH

#include <QWidget>

#include "QtVela_Export.h"

class QSettings;
class QVBoxLayout;

namespace QtVela {

class ActiveLabel;
class IconButton;

/*! A collapsible section for a list of editable items: a dark header bar (shade button, title,
	move up, move down, plus, minus, copy and recycle buttons) above a content widget.

	A click on the shade button or the title folds the section; collapse() and expand() do it in
	code and emit collapsed() or expanded() on a real change only. An exclusive section closes the
	exclusive sibling sections of its parent's layout when it opens, and a click cannot close it.
	The keys Delete, Ctrl+Shift+Up and Ctrl+Shift+Down work as the minus, move up and move down
	buttons while the focus is inside the section.

	Its open state is kept in the settings under "<title>checked" in the group the caller opened
	(a title holding '/' names a sub-group). GUI thread only.
*/
class QTVELA_EXPORT FeatureWidget : public QWidget {
	Q_OBJECT
public:
	/*! Bits of the visible-buttons mask. */
	enum Button {
		ShadeButton		= 1,
		PlusButton		= 2,
		MinusButton		= 4,
		CopyButton		= 8,
		RecycleButton	= 16,
		MoveUpButton	= 32,
		MoveDownButton	= 64,
		AllButtons		= 127
	};

	/*! An expanded section with the content widget (a placeholder text when null) and the
		buttons of the mask (Button bits).
	*/
	explicit FeatureWidget(QWidget * parent = nullptr, QWidget * contentWidget = nullptr,
						   int visibleButtons = AllButtons);
	~FeatureWidget() override;

	QString title() const;
	void setTitle(const QString & title);

	QWidget * contentWidget() const { return m_contentWidget; }
	/*! Deletes the former content widget, puts this one (not null) below the header and expands
		the section.
	*/
	void setContentWidget(QWidget * contentWidget);

	IconButton * shadeButton() const { return m_shadeButton; }
	IconButton * plusButton() const { return m_plusButton; }
	IconButton * minusButton() const { return m_minusButton; }
	IconButton * copyButton() const { return m_copyButton; }
	IconButton * recycleButton() const { return m_recycleButton; }
	IconButton * moveUpButton() const { return m_moveUpButton; }
	IconButton * moveDownButton() const { return m_moveDownButton; }

	/*! Shows the buttons whose bit is set and hides the others. */
	void setVisibleButtons(int visibleButtons);

	/*! Enables or disables the six action buttons and the content; the shade button and the
		title still fold the section. Hides QWidget::setEnabled(): call it through a
		FeatureWidget pointer.
	*/
	void setEnabled(bool enabled);

	/*! Despite its name: true while the section is EXPANDED (the shade button's checked state). */
	bool isCollapsed() const;

	void setExclusive(bool exclusive) { m_exclusive = exclusive; }
	bool isExclusive() const { return m_exclusive; }

	/*! Writes the open state under "<title>checked". */
	virtual void writeSettings(QSettings & settings);
	/*! Restores the open state stored under "<title>checked" (the present state when none is
		stored) without signals and without touching exclusive siblings.
	*/
	virtual void readSettings(QSettings & settings);

public slots:
	/*! Hides the content and limits the height to the header's; emits collapsed(this). Nothing
		when already collapsed.
	*/
	void collapse();
	/*! Shows the content, collapses the exclusive sibling sections when exclusive, and emits
		expanded(this). Nothing when already expanded.
	*/
	void expand();
	/*! A click on the shade button or the title: folds the section in or out, unless it is
		open and exclusive, or has no visible shade button.
	*/
	void onShadeButtonClicked(bool);
	void on_recycleButton_clicked();

signals:
	void collapsed(QtVela::FeatureWidget * widget);
	void expanded(QtVela::FeatureWidget * widget);
	void plusClicked();
	void minusClicked();
	void copyClicked();
	void recycleClicked();
	void moveUpClicked();
	void moveDownClicked();

private:
	/*! The settings key of the open state. */
	QString settingsKey() const;
	/*! Maximum height of the collapsed section: the title's height, at least 20. */
	int collapsedHeight() const;

	QVBoxLayout *	m_mainLayout = nullptr;
	QWidget *		m_contentWidget = nullptr;
	bool			m_exclusive = false;
	bool			m_expanded = false;
	IconButton *	m_shadeButton = nullptr;
	IconButton *	m_plusButton = nullptr;
	IconButton *	m_minusButton = nullptr;
	IconButton *	m_copyButton = nullptr;
	IconButton *	m_recycleButton = nullptr;
	IconButton *	m_moveUpButton = nullptr;
	IconButton *	m_moveDownButton = nullptr;
	ActiveLabel *	m_titleLabel = nullptr;
};

} // namespace QtVela

#endif // QtVela_FeatureWidgetH

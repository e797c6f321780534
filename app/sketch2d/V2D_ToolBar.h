#ifndef V2D_ToolBarH
#define V2D_ToolBarH

#include <QWidget>

class QAction;
class QHBoxLayout;

namespace V2D {

/*! A 32 pixel high strip of tool buttons and small inputs. Its owner creates the actions and
	widgets; entries appear left to right in the order of adding and the strip stays left-aligned
	(one trailing stretch).
*/
class ToolBar : public QWidget {
	Q_OBJECT
public:
	explicit ToolBar(QWidget * parent = nullptr);

	/*! A tool button (32 x 32 icon) with the action as default action; auto-raised, or with the
		text beside the icon after setTextBesideIcon(true).
	*/
	void addToolButton(QAction * action);
	/*! 16 pixels of space. */
	void addSeparator();
	/*! Adds the widget with the given width (also its minimum width) and a height of 32. */
	void addWidget(QWidget * widget, int width);
	/*! Affects only buttons added afterwards. */
	void setTextBesideIcon(bool textBesideIcon) { m_textBesideIcon = textBesideIcon; }

private:
	/*! Inserts before the trailing stretch. */
	QHBoxLayout * boxLayout() const;

	bool	m_textBesideIcon = false;
};

} // namespace V2D

#endif // V2D_ToolBarH

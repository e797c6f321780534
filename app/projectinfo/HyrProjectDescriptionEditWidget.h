#ifndef HyrProjectDescriptionEditWidgetH
#define HyrProjectDescriptionEditWidgetH

#include <QWidget>

namespace Ui {
	class HyrProjectDescriptionEditWidget;
}

namespace QtVela {
	class RichTextEditWidget;
}

/*! The editor of the project description: the formatted free text about the project that the
	project keeps as an HTML fragment in its comment (file element "Comment").

	The widget never changes the project itself: when the text area loses the focus, the edited
	text becomes a HyrUndoProjectDescription command, unless it equals the stored comment. The
	owner (the project properties view) calls updateUi() after the project settings changed and
	after the whole project was replaced; while the widget pushes its own command, updateUi()
	does nothing, so that the text and the cursor the user works with stay as they are. GUI
	thread only.
*/
class HyrProjectDescriptionEditWidget : public QWidget {
	Q_OBJECT
public:
	explicit HyrProjectDescriptionEditWidget(QWidget * parent = nullptr);
	~HyrProjectDescriptionEditWidget() override;

	/*! Shows the project's comment as HTML (replacing the whole document); nothing while the
		widget pushes its own command or when no project is open.
	*/
	void updateUi();

	/*! The rich-text editor of the form. */
	QtVela::RichTextEditWidget * richTextEdit() const;

public slots:
	/*! Records the edited text as a description command when it differs from the comment. */
	void onEditingFinished();

private:
	/*! The generated form. */
	Ui::HyrProjectDescriptionEditWidget *	m_ui;
	/*! True only while the widget pushes its own description command. */
	bool									m_pushingCommand;
};

#endif // HyrProjectDescriptionEditWidgetH

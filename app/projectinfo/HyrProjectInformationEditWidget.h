#ifndef HyrProjectInformationEditWidgetH
#define HyrProjectInformationEditWidgetH

#include <QWidget>

namespace Ui {
	class HyrProjectInformationEditWidget;
}

/*! The editor of the six descriptive texts of the project: project name, location,
	construction ID, editor/user, company and the formatted description (the project
	information's "Description", not the comment of the project description editor).

	The widget shows nothing and reacts to nothing until updateUi() has filled it (once). From
	then on every editing-finished of a line edit (Return or focus loss) and every change of the
	description text pushes one HyrUndoProjectInformation command with the current texts, without
	comparing them with the project. GUI thread only.
*/
class HyrProjectInformationEditWidget : public QWidget {
	Q_OBJECT
public:
	explicit HyrProjectInformationEditWidget(QWidget * parent = nullptr);
	~HyrProjectInformationEditWidget() override;

	/*! Fills the six fields from the current project with their signals blocked, then connects
		their change signals to onEditingFinished(). Call once.
	*/
	void updateUi();

public slots:
	/*! Pushes one information command with the texts of the six fields. */
	void onEditingFinished();

private:
	/*! The generated form. */
	Ui::HyrProjectInformationEditWidget *	m_ui;
};

#endif // HyrProjectInformationEditWidgetH

#ifndef HyrNewProjectWPInfoH
#define HyrNewProjectWPInfoH

#include <QWizardPage>

namespace Ui {
	class HyrNewProjectWPInfo;
}

/*! Page "Project information" of the new-project assistant: a rich-text editor for the project
	description, which becomes the project's comment when the assistant finishes. Validates
	nothing and is always complete.
*/
class HyrNewProjectWPInfo : public QWizardPage {
	Q_OBJECT
public:
	explicit HyrNewProjectWPInfo(QWidget * parent = nullptr);
	~HyrNewProjectWPInfo() override;

	/*! The editor's HTML text (the part inside the body tags). */
	QString descriptionHtml() const;
	/*! Shows the HTML text in the editor. */
	void setDescriptionHtml(const QString & html);

private:
	/*! The form; owned. */
	Ui::HyrNewProjectWPInfo *	m_ui;
};

#endif // HyrNewProjectWPInfoH

#ifndef HyrUndoProjectDescriptionH
#define HyrUndoProjectDescriptionH

#include <string>

#include <QCoreApplication>

#include "HyrUndoCommandBase.h"

/*! Sets the project description (the rich text m_comment of the project, edited in the project
	properties view).

	undo() and redo() exchange the stored text with the project's and announce
	HYR_MODIFICATION_PROJECT_SETTINGS with a null data pointer.
*/
class HyrUndoProjectDescription : public HyrUndoCommandBase {
	Q_DECLARE_TR_FUNCTIONS(HyrUndoProjectDescription)
public:
	/*! Keeps the new description (HTML) without the white space at its ends (as
		QString::trimmed() removes it), as UTF-8. Text "Project description modified".
	*/
	explicit HyrUndoProjectDescription(const QString & comment);
	~HyrUndoProjectDescription() override;

	void undo() override;
	void redo() override;

private:
	/*! The description that is not in the project (UTF-8). */
	std::string		m_comment;
};

#endif // HyrUndoProjectDescriptionH

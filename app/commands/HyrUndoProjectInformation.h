#ifndef HyrUndoProjectInformationH
#define HyrUndoProjectInformationH

#include <string>

#include <QCoreApplication>

#include "HyrUndoCommandBase.h"

namespace HYGRION {
	class Project;
}

/*! Sets the six texts of the project information dialog: project name, construction ID, user
	name, company, description (HTML) and location. The comment and every other member of the
	project stay as they are.

	undo() and redo() exchange each stored text with the project member of the same name and
	then announce HYR_MODIFICATION_PROJECT_SETTINGS once, with a null data pointer.
*/
class HyrUndoProjectInformation : public HyrUndoCommandBase {
	Q_DECLARE_TR_FUNCTIONS(HyrUndoProjectInformation)
public:
	/*! Keeps the six information texts of 'project' (the dialog passes a default-constructed
		project that carries them), each without the spaces, tabs and carriage returns at its
		ends; line feeds and all other characters stay. Every other member of 'project' is
		ignored. Text "Project information modified".
	*/
	explicit HyrUndoProjectInformation(const HYGRION::Project & project);
	~HyrUndoProjectInformation() override;

	void undo() override;
	void redo() override;

private:
	/*! The texts that are not in the project (UTF-8), counterparts of the project members of
		the same names.
	*/
	std::string		m_projectName;
	std::string		m_constructionID;
	std::string		m_userName;
	std::string		m_company;
	std::string		m_description;
	std::string		m_location;
};

#endif // HyrUndoProjectInformationH

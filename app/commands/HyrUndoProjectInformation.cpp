/*
 * Cleans six texts once, on construction, and from then on only swaps them with the project. The
 * former texts never pass through trimmedBlanks(), so undo() restores them with their outer
 * blanks.
 */
#include "HyrUndoProjectInformation.h"

#include <HYGRION_Project.h>

#include "HyrModificationTypes.h"
#include "HyrProjectHandler.h"

namespace {

/*! The text without the spaces, tabs and carriage returns at its ends (a line feed stays). */
std::string trimmedBlanks(const std::string & text) {
	const char * const BLANKS = " \t\r";
	const std::string::size_type first = text.find_first_not_of(BLANKS);
	// Reached for an empty text or one of blanks only; without this return, substr() would get
	// npos as its start and throw std::out_of_range.
	if (first == std::string::npos)
		return std::string();
	const std::string::size_type last = text.find_last_not_of(BLANKS);
	// For " ab\r" first is 1 and last is 2, which gives length 2 and "ab"; "ab \n" stays whole
	// because its last non-blank is the line feed.
	return text.substr(first, last - first + 1);
}

} // namespace


HyrUndoProjectInformation::HyrUndoProjectInformation(const HYGRION::Project & project) :
	m_projectName(trimmedBlanks(project.m_projectName)),
	m_constructionID(trimmedBlanks(project.m_constructionID)),
	m_userName(trimmedBlanks(project.m_userName)),
	m_company(trimmedBlanks(project.m_company)),
	m_description(trimmedBlanks(project.m_description)),
	m_location(trimmedBlanks(project.m_location))
{
	setText(tr("Project information modified"));
}


HyrUndoProjectInformation::~HyrUndoProjectInformation() {
}


void HyrUndoProjectInformation::undo() {
	HYGRION::Project & project = theProject();
	project.m_projectName.swap(m_projectName);
	project.m_constructionID.swap(m_constructionID);
	project.m_userName.swap(m_userName);
	project.m_company.swap(m_company);
	project.m_description.swap(m_description);
	project.m_location.swap(m_location);
	HyrProjectHandler::instance().setModified(HYR_MODIFICATION_PROJECT_SETTINGS, nullptr);
}


void HyrUndoProjectInformation::redo() {
	undo();
}

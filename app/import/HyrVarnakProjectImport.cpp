#include "HyrVarnakProjectImport.h"

#include <QObject>

namespace HyrVarnakProjectImport {

bool prepareWizardSeed(const HyrVarnakProjectData & data, int constructionIndex, HyrWizardSeed & seed,
					   HyrImportMessages & messages, QString & errorText)
{
	Q_UNUSED(data)
	Q_UNUSED(constructionIndex)
	Q_UNUSED(seed)
	Q_UNUSED(messages)
	errorText = QObject::tr("Import of this project format is not available yet.");
	return false;
}

} // namespace HyrVarnakProjectImport

#ifndef HyrVarnakProjectImportH
#define HyrVarnakProjectImportH

#include <QString>

#include "HyrImportRecords.h"

class HyrWizardSeed;
struct HyrVarnakProjectData;

/*! Turns the chosen room construction of a read Varnak project into a wizard seed. */
namespace HyrVarnakProjectImport {

/*! Fills the seed from the construction 'constructionIndex' of 'data', appending messages; false
	with the reason in 'errorText' when it cannot. In this form it always fails with "Import of
	this project format is not available yet.".
*/
bool prepareWizardSeed(const HyrVarnakProjectData & data, int constructionIndex, HyrWizardSeed & seed,
					   HyrImportMessages & messages, QString & errorText);

} // namespace HyrVarnakProjectImport

#endif // HyrVarnakProjectImportH

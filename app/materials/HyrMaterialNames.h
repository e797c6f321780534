#ifndef HyrMaterialNamesH
#define HyrMaterialNamesH

#include <string>
#include <vector>

#include <QDateTime>
#include <QHash>
#include <QString>

#include <KOR_MultiLanguageString.h>

namespace HYGRION {
	class MaterialReference;
}

/*! The names of the project's materials as the lists show them, in the program's language.

	A reference's ID name is the project's key of the material (assignments and checks name it)
	and stays as it is. The material database and the new-project assistant give it the
	material's name in the language of the moment, with the material number in brackets ("HAMSTAD
	BM5 glue mortar [1007]"); such a name is shown in the program's language where the material
	file has that language ("HAMSTAD BM5 Klebemörtel [1007]"), so that a project made in one
	language reads in another. A name the user chose is shown as it stands.

	The material files are read once per file version (size and modification time), without
	messages in the log. GUI thread.
*/
class HyrMaterialNames {
public:
	/*! The ID name 'idName' of a reference to the material with the multi-language name
		'materialName' and number 'id' as the lists show it in the language 'language': when
		'idName', less a trailing " [<id>]", is the material's name in one of its languages
		(surrounding blanks aside), the name in 'language' (else English) with the same trailing
		text; otherwise 'idName'.
	*/
	static QString shownName(const std::string & idName, const KOR::MultiLanguageString & materialName, unsigned int id,
							 const std::string & language);

	/*! The ID name of the reference as the lists show it in the program's language, its file
		resolved through the project handler; the ID name itself when the file cannot be read.
	*/
	QString shownName(const HYGRION::MaterialReference & reference);
	/*! The ID name as the lists show it: that of the first of the references with this ID name,
		the ID name itself when none has it.
	*/
	QString shownName(const std::string & idName, const std::vector<HYGRION::MaterialReference> & references);

private:
	/*! A material file as last read. */
	struct File {
		qint64						m_size = -1;
		QDateTime					m_modified;
		bool						m_read = false;
		unsigned int				m_id = 0;
		KOR::MultiLanguageString	m_name;
	};
	/*! By resolved path. */
	QHash<QString, File>	m_files;
};

#endif // HyrMaterialNamesH

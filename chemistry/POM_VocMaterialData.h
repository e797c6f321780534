#ifndef POM_VocMaterialDataH
#define POM_VocMaterialDataH

#include <iosfwd>
#include <string>
#include <utility>

#include "POM_VocData.h"

namespace POM {

/*! One VOC in one material ("VOC_MATERIAL_DATA" table): diffusion coefficient in the
	material, partition coefficient, and the diffusion resistance factor that init() computes.
	The material "Air" (exactly so) denotes air itself.
*/
class VocMaterialData {
public:
	/*! Empty names, numbers UNDEFINED_DBL, not air. */
	void clear();

	/*! Reads one entry of five lines: the ENTITY line (ignored), VOC name, material name, Dm
		and the partition coefficient; sets the mu factor to 0. True on success; false with one
		message appended to 'errText' as VocData::read() does; the numbers are read as there.
	*/
	bool read(const std::string & entryText, std::string & errText,
			  const SALT_LIB::TextPlace & place = SALT_LIB::TextPlace());

	/*! Writes the entry in the stream's format. */
	void write(std::ostream & out) const;

	/*! "Air": sets the air flag. Otherwise mu = Dair(T_REF_23) / (Dm K) of 'voc' (throws
		KOR::Exception when the VOC has no diffusion data).
	*/
	void init(const VocData & voc);

	std::string	m_vocName;
	std::string	m_materialName;
	/*! Diffusion resistance factor (-). */
	double		m_muFactor = UNDEFINED_DBL;
	/*! Diffusion coefficient of the VOC in the material, in m2/s. */
	double		m_Dm = UNDEFINED_DBL;
	/*! Partition coefficient between material and gas phase (-). */
	double		m_partCoeff = UNDEFINED_DBL;
	bool		m_isAir = false;
};

/*! True when the VOC name equals 'vocAndMaterial.first' exactly and the material name equals
	'vocAndMaterial.second' without regard to case.
*/
bool operator==(const VocMaterialData & data, const std::pair<std::string, std::string> & vocAndMaterial);

} // namespace POM

#endif // POM_VocMaterialDataH

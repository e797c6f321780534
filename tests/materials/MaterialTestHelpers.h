#ifndef MaterialTestHelpersH
#define MaterialTestHelpersH

#include <list>
#include <string>
#include <vector>

#include <KOR_Exception.h>
#include <KOR_MessageHandler.h>
#include <KOR_Path.h>

#include <MM_KeywordList.h>
#include <MM_Material.h>

#include "TestMessageCapture.h"

/*! Small builders of materials for the preparation and evaluation tests. */
namespace test {

/*! Sets a storage base parameter (value in its base unit). */
inline void setStorage(MM::Material & m, MM::Material::ParaStorage p, double value) {
	m.m_paraStorage[p].set(MM::KeywordList::Keyword("Material::ParaStorage", p), value);
}

/*! Sets a transport base parameter (value in its base unit). */
inline void setTransport(MM::Material & m, MM::Material::ParaTransport p, double value) {
	m.m_paraTransport[p].set(MM::KeywordList::Keyword("Material::ParaTransport", p), value);
}

/*! A material with THETA_EFF and the moisture storage read from the section text. */
inline MM::Material materialWithStorage(double thetaEff, const std::string & storageText) {
	MM::Material m;
	setStorage(m, MM::Material::THETA_EFF, thetaEff);
	m.m_moistureStorage.read(storageText);
	return m;
}

/*! A FUNCTION entry of a section text. */
inline std::string function(const std::string & name, const std::string & x, const std::string & y) {
	return "FUNCTION = " + name + "\n" + x + "\n" + y + "\n";
}

/*! An isotropic brick written by the material writer: RHO 1800, CE 850, THETA_POR 0.3, THETA_EFF
	0.28, THETA_80 0.005, LAMBDA 0.6, AW 0.2, MEW 10, KLEFF 1e-8 s, KG 1e-12 s, category BRICK;
	Theta_l(pC)_de and pC(Theta_l)_de through (pC, Theta_l) = (0, 0.28), (2, 0.25), (4, 0.15),
	(6, 0.03), (8, 0.005), (10, 0.001), (12, 0); lgKl(Theta_l) through (0, -20), (0.1, -14),
	(0.2, -10), (0.28, -8). Its ID is 7.
*/
const std::string BRICK_FIXTURE = HYGRION_TEST_DATA_DIR "/materials/brick_hygrothermal_7.m6";

/*! The brick read from its fixture and, with 'prepare', prepared with moisture transport.
	Messages go to the active handler: callers that want quiet capture them.
*/
inline MM::Material brick(bool prepare) {
	MM::Material m;
	m.read(KOR::Path(BRICK_FIXTURE));
	if (prepare)
		m.prepareCalculation(true);
	return m;
}

/*! The texts of the captured messages of one type, in order. */
inline std::vector<std::string> texts(const MessageCapture & c, KOR::msg_type_t type) {
	std::vector<std::string> t;
	for (const MessageCapture::Entry & e : c.m_entries)
		if (e.type == type)
			t.push_back(e.text);
	return t;
}

/*! True when a message of the type with exactly this text was captured. */
inline bool captured(const MessageCapture & c, KOR::msg_type_t type, const std::string & text) {
	for (const MessageCapture::Entry & e : c.m_entries)
		if (e.type == type && e.text == text)
			return true;
	return false;
}

/*! The texts of a message stack, oldest first. */
inline std::vector<std::string> stackTexts(const std::list<KOR::Exception::MsgInfo> & stack) {
	std::vector<std::string> t;
	for (const KOR::Exception::MsgInfo & m : stack)
		t.push_back(m.m_what);
	return t;
}

} // namespace test

#endif // MaterialTestHelpersH

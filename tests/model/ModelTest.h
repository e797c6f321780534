#ifndef ModelTestH
#define ModelTestH

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <HYGRION_ArgParser.h>

#include <HM_Model.h>
#include <HM_ModelImpl.h>

#include "HeatWallProject.h"
#include "TestHelpers.h"
#include "TestMessageCapture.h"

namespace test {

/*! A test of a model set up from a project text in a temporary directory, with the messages of
	the set-up captured.
*/
class ModelTest : public TempDirTest {
protected:
	/*! Writes the project text as 'fileName', sets the model up (a set-up error fails the test,
		with its message stack) and, when 'evaluate', evaluates it once at time 0 with its initial
		states. Call it through ASSERT_NO_FATAL_FAILURE where the test cannot go on without the model.
	*/
	void initModelFrom(const std::string & text, const std::string & fileName = "wall.h6p", bool evaluate = true) {
		const std::string file = writeFile(fileName, text).str();
		try {
			initModel(m_model, m_args, file);
		}
		catch (KOR::Exception & ex) {
			FAIL() << ex.msgStack();
		}
		if (!evaluate)
			return;
		HYGRION_MODEL::ModelImpl & m = *HYGRION_MODEL::ModelImpl::m_self;
		m.setTime(0);
		m.setY(m.m_y0.data());
		ASSERT_EQ(m.ydot(nullptr), STEPRA::ModelInterface::CalculationSuccess);
	}

	/*! The message stack of the set-up of the project text, written as 'fileName', in a model of
		its own, with a result folder of its own (m_model may hold that of the project).
	*/
	std::vector<std::string> setupStackOf(const std::string & text, const std::string & fileName = "wall.h6p") {
		HYGRION_MODEL::Model model;
		HYGRION::ArgParser args;
		const std::string file = writeFile(fileName, text).str();
		return stackTexts([&] { initModel(model, args, file, "setup_stack"); });
	}

	MessageCapture			m_messages;
	HYGRION::ArgParser		m_args;
	HYGRION_MODEL::Model	m_model;
};

} // namespace test

#endif // ModelTestH

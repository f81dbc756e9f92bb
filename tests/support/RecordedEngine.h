#pragma once

#include "evaluation/EngineService.h"

// Answers every engine run with a recorded judgement and counts the runs.
namespace testsupport {

class RecordedEngine final : public modDummy::EngineService
{
public:
    SleeveJudgement run(const modDummy::EngineRequest &request) override
    {
        ++runs;
        last = request;
        return answer;
    }
    SleeveJudgement answer;
    modDummy::EngineRequest last;
    int runs = 0;
};

} // namespace testsupport

#pragma once

class Grass;

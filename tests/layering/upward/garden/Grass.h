#pragma once

class Mower;

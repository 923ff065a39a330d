/*
 * Declares a plain int function and passes interno/linhas.h on to its includers.
 */
#pragma once
#include "interno/linhas.h"

int sondaFachada();

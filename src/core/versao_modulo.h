#pragma once
// The version check against the version registered for the module.

#include <QString>

namespace core {

// "SIM" when this workstation must be updated, "ATUALIZAR" when it has just registered its own
// newer version (with a history row and a message), "ATUALIZADO-OK" when equal.
QString VERIFICAR_VERSAO_MODULO(const QString& CMS, long long CUS);

// A version of the module as the information window shows it.
struct VersaoModulo {
    long long MAIOR = 0;
    long long MENOR = 0;
    long long REV = 0;
    long long CMS = 0;
};
// When that version was registered for the module (meridano18_modulo_renovadr) and installed on
// the workstation cCUMRD (meridano_computador_renovadr): "dd/mm/yyyy - hh:mm:ss" of the active
// row (a Null part shows empty); "" when there is none.
QString BUSCAR_ATUALIZACAO_MODULO(const VersaoModulo& VERSAO);
QString BUSCAR_ATUALIZACAO_ESTACAO(const VersaoModulo& VERSAO, long long cCUMRD);

// Records that a workstation is about to be updated (meridano18_modulo_renovadr_ad, status 896).
// The captions are the login window's: an empty one is written as Null, the revision as the
// number before the caption's.
void GRAVAR_ATUALIZACAO_ESTACAO(const QString& cCUMRD, const QString& CMS, const QString& MAIOR, const QString& MENOR,
                                const QString& REVISAO, const QString& CUS);

}  // namespace core

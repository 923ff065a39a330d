#pragma once
// Where an internal transfer (RME) goes: the department and sector chosen for a send, and the
// route texts (issuer, passage, destination) of the fixed routes.

#include <QString>

#include <optional>

namespace receiving {

// The three route texts; a text not given leaves its label as it is.
struct RotaRme {
    std::optional<QString> emissor, passagem, destino;
};

// The fixed routes of the sends (the department list's choice): production control to the
// laboratory (97601, 209) and quality control to the stock (97605, 5952) or to the laboratory
// (97605, 5956; its passage untouched). Nothing for any other mode and process.
RotaRme ROTA_DO_PROCESSO_RME(const QString& PRC, const QString& PSE);
// The fixed routes of the transfer types: "6" quality control to the stock through packaging,
// "10" and "25" the laboratory straight to production control. Nothing for any other type.
RotaRme ROTA_DO_TIPO_RME(const QString& IDtRME);

// The code of the active sector named NOME_SETOR of the department cDepto (a department that is
// no number has none); 0 when there is none. Two departments may each have a sector of one name.
long long BUSCAR_SETOR_DO_DEPARTAMENTO(const QString& NOME_SETOR, const QString& cDepto);

}  // namespace receiving

/*
 * Checks a dispatch save, then turns the screen's state into what the purchase order and the
 * writers take. CONSISTIR_ENVIO sets the account and the purchase-order switch in the shared
 * EstadoEnvio; OCF_DO_ESTADO, GERA_OCF and STATUS_DO_ENVIO read them, so the check has to run
 * first. ENVIO_DO_ESTADO copies SPS_NEW as it stands, so the caller stores the new status before
 * building the save. Nothing here writes to the database.
 */
#include "estado_envio.h"
#include "codigos.h"

#include "core/consultas.h"
#include "core/sessao.h"

namespace external_repair {

namespace {

QString ausente(const char* campo)
{
    return QStringLiteral("Informação Obrigatoria Ausente !! ") + QString::fromUtf8(campo) +
           QStringLiteral(" !! não Foi Informado * Informação Obrigatorio!,Por Favor Informe a Informação Solicitada");
}

// The account of each unit marked: the contract's, or the refusal of the first that is not.
ConsistenciaEnvio contaDasUnidades(EstadoEnvio& e)
{
    const long long fornecedor = e.fornecedor.CRS.toLongLong();
    const long long matriz = e.fornecedor.CMZ.toLongLong();
    for (const UnidadeAEnviar& unidade : e.marcadas) {
        e.NR_OS = unidade.NR_OS;
        e.CODPROD = unidade.CODPROD;
        // The current account goes in as the fallback for record types that do not decide one.
        // CONSISTIR_ENVIO has emptied it, so nothing carries over from an earlier check.
        e.cCSF.ler(CONTA_DA_UNIDADE(e.IDtCTRLEPF, e.CODPROD.toLongLong(), fornecedor, matriz, e.cCSF.texto()));
        if (e.cCSF == CONTA_COM_CONTRATO) continue;
        // an outsourced unit goes only to a supplier whose contract prices its product: the
        // message says which of the two is missing
        return {FaltaEnvio::Conta, plataforma::Codigo::lido(e.IDtCTRLEPF) == TIPO_TERCERIZACAO
                                       ? RECUSA_SEM_CONTRATO(e.CODPROD.toLongLong(), fornecedor, matriz, e.NR_OS,
                                                             unidade.NOME_PRODUTO, e.escolhas.FORNECEDOR)
                                       : QStringLiteral("Selecione Items de Mesmo cCSF ,Para a Correta Geração ")};
    }
    return {};
}

// The first failure wins, so the order of the tests decides which message the user sees.
ConsistenciaEnvio transporte(const EstadoEnvio& e)
{
    const TransporteDoEnvio& t = e.transporte;
    const EscolhasDoEnvio& c = e.escolhas;
    // Without freight there is no freight account or carrier to ask for; the modality, exit kind,
    // packing and volumes are still required.
    const bool retira = plataforma::Codigo::lido(t.ModFrete) == MODFRETE_SEM_FRETE;
    // Both the chosen text and its code must be present: a text whose code was never filled in
    // counts as missing.
    if (c.MODALIDADE_FRETE.isEmpty() || t.ModFrete.isEmpty())
        return {FaltaEnvio::Modalidade, ausente("Modalidade de Frete")};
    if (!retira && (c.NOME_FRETE.isEmpty() || t.cFrete.isEmpty()))
        return {FaltaEnvio::NomeFrete, ausente("Nome do Frete")};
    if (c.TIPO_CTRLS.isEmpty() || t.IDtCTRLS.isEmpty())
        return {FaltaEnvio::TipoSaida, ausente("Tipo de Ctrle de Saida")};
    if (t.IDtEMB.isEmpty()) return {FaltaEnvio::Embalagem, ausente("Tipo de Embalagem")};
    if (c.QTD_VOL.isEmpty()) return {FaltaEnvio::Volumes, ausente("Qtde de Volume")};
    // Runs after the empty tests, so a blank volume count is reported as missing and not as a
    // mismatch. With 3 units, 2 volumes are refused under packing "1" but accepted under any
    // other.
    if (const QString volumes = RECUSA_VOLUMES(t.IDtEMB, c.TIPO_EMB, c.QTD_VOL, e.QTD_IPRNF); !volumes.isEmpty())
        return {FaltaEnvio::VolumesRecusados, volumes};
    if (!retira && t.cTP.isEmpty())
        return {FaltaEnvio::Transportador, QStringLiteral("POR FAVOR INFORME O TRANSPORTADOR")};
    return {};
}

}  // namespace

ConsistenciaEnvio CONSISTIR_ENVIO(EstadoEnvio& e)
{
    const bool rma = e.acao == QLatin1String("AUTORIZAR RMA");
    if (!rma && e.acao != QLatin1String("ENVIAR OFICINA")) return {};
    // Account and switch are emptied before any return below, so a failed check leaves no values
    // from the previous one.
    e.cCSF = {};
    e.OCF_CONFIGURADO.clear();
    // a supplier typed over the chosen one is no supplier
    if (e.escolhas.FORNECEDOR != e.fornecedor.nome) {
        // Retyping the former name later makes the names match again, but CRS stays empty and the
        // check still refuses until the supplier's keys are filled again.
        const QString nome = e.fornecedor.nome;
        e.fornecedor = {};
        e.fornecedor.nome = nome;
    }
    if (e.escolhas.FORNECEDOR.isEmpty() || e.fornecedor.CRS.isEmpty())
        return {FaltaEnvio::Fornecedor, QStringLiteral("Nome do Fornecedor de Serviço")};
    if (e.marcadas.empty()) return {FaltaEnvio::Itens, QStringLiteral("Itens do Envio")};
    // an RMA goes out as an outsourcing does: to the supplier chosen, with its transport, the
    // units under the RMA's account (the supplier's warranty: no contract, nothing to pay)
    if (rma) {
        e.cCSF = CONTA_RMA;
    } else if (plataforma::Codigo::lido(e.IDtCTRLEPF) != TIPO_GARANTIA_TERCERIZACAO) {
        e.OCF_CONFIGURADO = core::BUSCAR_CONFIGURACAO_TEXTO(QStringLiteral("confmrd_financeiro"),
                                                            QStringLiteral("CTRLEPF_OCF"), core::SESSAO().crss());
        if (ConsistenciaEnvio conta = contaDasUnidades(e); !conta.aprovado()) return conta;
    }
    return transporte(e);
}

TelaOcf OCF_DO_ESTADO(const EstadoEnvio& e)
{
    // Works on a copy: the state's values overwrite the labels of the same meaning, while the
    // order's own fields pass through from e.ocf.
    TelaOcf t = e.ocf;
    t.OCF_CONFIGURADO = e.OCF_CONFIGURADO;
    t.LBLPSE = e.PSE.texto();
    t.LBLcCSF = e.cCSF.texto();
    t.LBLcFor = e.fornecedor.CRS;
    t.LBLcMZForn = e.fornecedor.CMZ;
    t.LBLIDtRSForn = e.fornecedor.IDtRS;
    t.LBLMODFRETE = e.transporte.ModFrete;
    t.LBLcFRETE = e.transporte.cFrete;
    t.LBLcTP = e.transporte.cTP;
    t.LBLSPS_NEW = e.SPS_NEW.texto();
    t.LBLNR_ENVIO = e.NR_ENVIO;
    t.LBLOS = e.NR_OS;
    t.LBLCODPROD = e.CODPROD;
    return t;
}

void TOMAR_OCF(EstadoEnvio& e, const TelaOcf& ocf)
{
    // Only the unit is copied back to the state's own fields. A change an order step makes to
    // another shared label, such as the account, is overwritten at the next OCF_DO_ESTADO.
    e.ocf = ocf;
    e.NR_OS = ocf.LBLOS;
    e.CODPROD = ocf.LBLCODPROD;
}

void PREPARAR_OCF_DO_ESTADO(EstadoEnvio& e, bool salvando)
{
    // Must come before the copy below, which would otherwise carry the old contract, terms and
    // values into the preparation. When not saving, they are kept.
    if (salvando) {
        for (QString TelaOcf::*campo :
             {&TelaOcf::LBLNR_CTRATO, &TelaOcf::LBLTOpfi, &TelaOcf::LBLTIPO_OPFI, &TelaOcf::LBLfOpfi,
              &TelaOcf::LBLFORMA_OPFI, &TelaOcf::LBLOpfi, &TelaOcf::LBLOPERACAO_FINANCEIRA, &TelaOcf::LBLTPAR,
              &TelaOcf::LBLpOPFI, &TelaOcf::LBLPRAZO_OPFI, &TelaOcf::LBLNR_OCF, &TelaOcf::LBLOCF, &TelaOcf::LBLvOCF,
              &TelaOcf::LBLvPARCELA, &TelaOcf::LBLDT_VCTO})
            (e.ocf.*campo).clear();
    }
    TelaOcf t = OCF_DO_ESTADO(e);
    PREPARAR_OCF(t, e.marcadas);
    TOMAR_OCF(e, t);
}

bool GERA_OCF(const EstadoEnvio& e)
{
    return GERAR_OCF(OCF_DO_ESTADO(e));
}

ProximoStatus STATUS_DO_ENVIO(const EstadoEnvio& e)
{
    // 770 only when the purchase order is written: a contract supplier under the switch
    return STATUS_ENVIO(e.acao, e.cCSF, GERA_OCF(e) ? QStringLiteral("S") : QStringLiteral("N"));
}

EnvioCtrlepf ENVIO_DO_ESTADO(const EstadoEnvio& e)
{
    const TransporteDoEnvio& t = e.transporte;
    EnvioCtrlepf envio;
    // Filled by position, in the order LoteEnvio declares its fields. All are QString, so a
    // swapped pair would compile and store values in the wrong columns.
    envio.lote = {e.IDtCTRLEPF,       e.SIT_ECTRLEPF,
                  e.fornecedor.IDtRS, e.fornecedor.CRS,
                  e.fornecedor.CMZ,   t.ModFrete,
                  t.cFrete,           t.cTP,
                  t.IDtCTRLS,         t.IDtEMB,
                  e.escolhas.QTD_VOL, t.TTCM,
                  e.SPS_NEW.texto(),  e.escolhas.OBSERVACAO};
    envio.NR_CTRATO = e.ocf.LBLNR_CTRATO;
    // Decided by the process, not by the action word that the check and the status go by.
    envio.RMA = e.PSE != PSE_OFICINA;
    for (const UnidadeAEnviar& u : e.marcadas)
        envio.unidades.push_back({u.NR_CTRLEPF.toLongLong(), u.NR_OS.toLongLong(), u.CODPROD.toLongLong()});
    return envio;
}

}  // namespace external_repair
